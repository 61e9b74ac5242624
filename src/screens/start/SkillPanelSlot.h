#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// A button that starts the race together with a skill.
class SkillPanelSlot : public Component {
public:
    void NOSpress();
    void RocketPress();
};

}  // namespace vantorq
