#pragma once

#include "engine/scene/Component.h"
#include "frame/shared/PurchaseState.h"

namespace vantorq {

class Animator;
class Button;
class CanvasGroup;
class UiRect;

enum class BoosterType { SpeedBooster, HeadStart, RocketStart };

/// The button of one pre-race booster, which is paid for with a video.
class Booster : public Component {
public:
    static constexpr const char* kPopDownClip = "pop-down-general";

    BoosterType boosterType = BoosterType::SpeedBooster;
    /// Owned once taken; Unlocked while it can be had; Locked while no video is ready.
    PurchaseState state = PurchaseState::Locked;
    float disabledAlpha = 0.5f;
    Ref<CanvasGroup> group;
    Ref<Button> button;
    Ref<Animator> popAnimaton;
    Ref<Node> glow, state_isWatched, state_isAvailable, state_isLocked, adIcon;
    Ref<UiRect> freeText;

    /// True from the first lost race until the boosters have been introduced.
    static bool AreFree();

    void OnClick();
    void EquipBooster();
    void UpdateState(PurchaseState newState);
    void UpdateButton();
    /// Keeps the button locked until the booster can be had.
    Routine RefreshRV();

private:
    void Awake() override;
    Routine DisableAfter(float seconds);
};

}  // namespace vantorq
