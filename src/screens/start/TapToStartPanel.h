#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace vantorq {

class CanvasGroup;

/// Waits at the start line for the press that begins the race.
class TapToStartPanel : public Component {
public:
    static inline Ref<TapToStartPanel> instance;

    /// At alpha 0 presses are ignored.
    Ref<CanvasGroup> group;
    Ref<Node> hand, holdToStartText, holdToStartText_no_boosters;

    void SetActive(bool active);
    void EnterRace();
    void SetText(bool withoutBooster);
    void AlphaController(bool active);
    void HandAnimation();

private:
    void Awake() override;
    void Show();
    void Close();

    Tween fade_;
};

}  // namespace vantorq
