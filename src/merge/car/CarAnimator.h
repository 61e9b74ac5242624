#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace vantorq {

class Animator;

/// Chooses which clip the player's car plays outside a race. The Animator on the same node holds the clips.
class CarAnimator : public Component {
public:
    static constexpr std::string_view kIdle = "idle-regular-slow";
    static constexpr std::string_view kFever = "fever";
    static constexpr std::string_view kAccelerate = "accelerate";
    static constexpr std::string_view kLevelUp = "levelUp";
    static constexpr std::string_view kReaction = "Reaction";
    static constexpr std::string_view kReset = "Reset";
    static constexpr std::string_view kRestartShowcase = "Restart Showcase";

    static inline Ref<CarAnimator> instance;

    /// The speed at which the idle clip is liveliest.
    float maxSpeedThreshold = 8;
    /// Seconds into the level-up clip at which the car starts to spin, and lands.
    float levelUpSpinTime = 0, levelUpLandingTime = 0;

    void PlayCarLevelUp();
    void PlayChargeAnimation();
    void SetChargeState(int isCharging) { isCharging_ = isCharging == 1; }
    void SetFeverAnimation(bool isInFever);
    void PlayReaction();
    void RestartState();
    void SetSpeedAnimation(float speed);
    /// Puts the car straight and ends all animation.
    void Terminate();
    void PlayShowcase(std::string_view name);
    void Restart();

private:
    void Awake() override;
    void Update() override;
    void PlayOnce(std::string_view clip);
    Routine LevelUpEvents();
    Routine StopAfterStep();
    void CarLevelUp_PreSpin();
    void CarLevelUp_Landing();

    Ref<Animator> bodyAnimator_;
    RoutineHandle levelUpEvents_;
    float carSpeed_ = 0;
    bool isCharging_ = false;
    bool isInFever_ = false;
    bool terminated_ = false;
};

}  // namespace vantorq
