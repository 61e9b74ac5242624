/*
 * Drives the drawn hand: its gestures by name, the ripples at its fingertip, and a second hand
 * that shows a drag. Ripples come from a pool and return to it by going inactive, while the reward
 * hand repeats its move by starting the next one as each ends.
 */
#include "screens/tutorial/HandAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTween.h"

namespace vantorq {
namespace {

constexpr float kRippleSeconds = 1;
constexpr float kRewardDragSeconds = 1;

}  // namespace

void HandAnimator::Awake() {
    if (!instance) instance = this;
}

void HandAnimator::Play(std::string_view anim) {
    animator->Play(anim);
}

void HandAnimator::Play(std::string anim, float delay) {
    // The lambda keeps its own string, since the caller's text may be gone when the delay is over.
    After(delay, [this, anim] { Play(anim); });
}

void HandAnimator::Restart(std::string_view anim) {
    animator->Restart(anim);
}

void HandAnimator::SetSize(float size) {
    handImg->SetScale(handImg->Scale() * size);
}

void HandAnimator::PlayCircleFX() {
    const Ref<Node> ripple = GetCircleFX();
    // While all ripples are busy a tap goes without one; three nodes cover three taps a second.
    if (!ripple) return;
    ripple->SetPosition(hand->Position());
    ripple->SetActive(true);
    // A tween, so that the ripple is freed even if the hand is switched off meanwhile.
    Tween::Value(*ripple, 0, 1, kRippleSeconds, [](float) {}).OnComplete([ripple] { ripple->SetActive(false); });
}

Node* HandAnimator::GetCircleFX() const {
    for (Node* ripple : circleFxPool) {
        if (!ripple->IsActive()) return ripple;
    }
    return nullptr;
}

void HandAnimator::SetActiveCircleFxParent(bool active) {
    CircleFxParent->SetActive(active);
}

void HandAnimator::ModRewardHandController(bool active, Vec3 start, Vec3 end) {
    // Stops the running loop first, or the old and the new one would both move the hand.
    rewardMove_.Stop();
    rewardHand->SetActive(active);
    if (active) ModRewardHandMovement(start, end);
}

void HandAnimator::ModRewardHandMovement(Vec3 start, Vec3 end) {
    UiRect& place = UiRect::Of(*rewardHand);
    place.SetAnchoredPosition(start);
    rewardMove_ = UiTween::Move(place, end, kRewardDragSeconds).OwnedBy(*this).OnComplete([=, this] {
        ModRewardHandMovement(start, end);
    });
}

}  // namespace vantorq
