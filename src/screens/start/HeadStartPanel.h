#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace vantorq {

class CanvasGroup;

/// Holds the boosters that are offered at the start line once the player has lost a race.
class HeadStartPanel : public Component {
public:
    static inline Ref<HeadStartPanel> instance;

    Ref<CanvasGroup> group;

    void SetActive(bool active);
    void AllButtonsDeActive();

private:
    void Awake() override;

    Tween fade_;
};

}  // namespace vantorq
