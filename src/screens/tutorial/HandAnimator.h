#pragma once

#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace vantorq {

class Animator;

/// The names of the hand's gestures.
namespace Gesture {
inline constexpr const char* kIdle = "Idle";
inline constexpr const char* kTap = "tap";
inline constexpr const char* kTapFast = "tap-fast";
inline constexpr const char* kTapHold = "tap-hold";
inline constexpr const char* kSwerve = "swerve";
}  // namespace Gesture

/// The drawn hand that shows where to tap and what to drag.
class HandAnimator : public Component {
public:
    static inline Ref<HandAnimator> instance;

    /// Its position is the finger's tip, in screen pixels.
    Ref<Node> hand;
    Ref<Node> handImg;
    Ref<Animator> animator;
    /// Tap ripples; one is free while it is inactive.
    std::vector<Ref<Node>> circleFxPool;
    Ref<Node> CircleFxParent;
    /// A second hand, which shows how to take a part reward.
    Ref<Node> rewardHand;

    void Play(std::string_view anim);
    void Play(std::string anim, float delay);
    /// From its beginning, even when it is already playing.
    void Restart(std::string_view anim);
    /// Multiplies the picture's size; each call multiplies again.
    void SetSize(float size);
    void PlayCircleFX();
    void SetActiveCircleFxParent(bool active);
    /// While shown, the reward hand loops from `start` to `end`, anchored positions in its canvas.
    void ModRewardHandController(bool active, Vec3 start = {}, Vec3 end = {});

private:
    void Awake() override;
    Node* GetCircleFX() const;
    void ModRewardHandMovement(Vec3 start, Vec3 end);

    Tween rewardMove_;
};

}  // namespace vantorq
