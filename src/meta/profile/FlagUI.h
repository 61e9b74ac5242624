#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// One flag on the flag page.
class FlagUI : public Component {
public:
    /// The flag's place in the ranking's list, counted from 1.
    int index = 1;

    void PressOP();
};

}  // namespace vantorq
