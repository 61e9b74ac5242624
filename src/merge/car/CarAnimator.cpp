/*
 * Switches the car between a resting clip, idle or fever, and one-off clips. PlayOnce starts a
 * one-off clip over whatever is playing, and Update returns to the resting clip once it has ended.
 * The level-up effects run in a routine beside their clip, which PlayOnce stops so that they
 * cannot go off during another clip. After Terminate neither method touches the Animator again.
 */
#include "merge/car/CarAnimator.h"

#include "engine/animation/Animator.h"
#include "frame/audio/SoundManager.h"
#include "frame/effects/FXManager.h"
#include "frame/settings/HapticManager.h"
#include "race/camera/CamManager.h"

namespace vantorq {
namespace {

constexpr float kEffectSeconds = 2;
constexpr float kConfettiHeight = 3.5f;
constexpr float kLevelUpHaptic = 0.7f;
constexpr float kLandingVolume = 0.8f;

}  // namespace

void CarAnimator::Awake() {
    instance = this;
    bodyAnimator_ = node().Get<Animator>();
}

// Between one-off clips the car idles, or strains while a fever runs.
void CarAnimator::Update() {
    if (terminated_) return;
    const bool idling = bodyAnimator_->IsPlaying(kIdle);
    // Only the idle clip follows the car's speed: at 4 with a threshold of 8, carSpeed_ is 0.5 and
    // the clip runs at 1.5.
    bodyAnimator_->speed = idling ? 1 + carSpeed_ : 1;
    // Going on while idle or fever plays lets a changed isInFever_ swap the two. Reaching the next
    // line also means that a charge clip is over.
    if (bodyAnimator_->IsPlaying() && !idling && !bodyAnimator_->IsPlaying(kFever)) return;
    isCharging_ = false;
    bodyAnimator_->Play(isInFever_ ? kFever : kIdle);
}

void CarAnimator::PlayOnce(std::string_view clip) {
    if (terminated_) return;
    levelUpEvents_.Stop();
    bodyAnimator_->Restart(clip);
}

void CarAnimator::PlayCarLevelUp() {
    PlayOnce(kLevelUp);
    // This has to follow PlayOnce, which stops the routine held in levelUpEvents_.
    if (!terminated_) levelUpEvents_ = StartRoutine(LevelUpEvents());
    FXManager::PlayFX(FX::ConfettiExplosion, node().Position() + kUp * kConfettiHeight, kEffectSeconds);
    HapticManager::Haptic(kLevelUpHaptic);
    isCharging_ = false;
}

Routine CarAnimator::LevelUpEvents() {
    co_await Seconds(levelUpSpinTime);
    CarLevelUp_PreSpin();
    // Both times count from the start of the clip, so with 0.5 and 1.25 this second wait is 0.75.
    co_await Seconds(levelUpLandingTime - levelUpSpinTime);
    CarLevelUp_Landing();
}

void CarAnimator::CarLevelUp_PreSpin() {
    FXManager::PlayFX(FX::SpinFX, node().Position(), kEffectSeconds);
}

void CarAnimator::CarLevelUp_Landing() {
    SoundManager::Play(SoundFX::Brick, kLandingVolume);
    FXManager::PlayFX(FX::Land_FireFX, node().Position(), kEffectSeconds);
    CamManager::instance->PlayCamShake(1, 0.5f, 20);
}

void CarAnimator::PlayChargeAnimation() {
    isCharging_ = true;
    PlayOnce(kAccelerate);
}

void CarAnimator::SetFeverAnimation(bool isInFever) {
    isInFever_ = isInFever;
}

void CarAnimator::PlayReaction() {
    if (!isCharging_) PlayOnce(kReaction);
}

void CarAnimator::RestartState() {
    PlayOnce(kIdle);
}

void CarAnimator::SetSpeedAnimation(float speed) {
    carSpeed_ = Clamp01(Ratio(speed, maxSpeedThreshold));
}

void CarAnimator::Terminate() {
    // The reset clip has to start before the flag is set, because PlayOnce does nothing
    // afterwards.
    PlayOnce(kReset);
    terminated_ = true;
    StartRoutine(StopAfterStep());
}

Routine CarAnimator::StopAfterStep() {
    // The Animator stays on until the next physics step, which leaves the reset clip time to take
    // effect.
    co_await NextPhysicsStep();
    bodyAnimator_->SetEnabled(false);
}

void CarAnimator::PlayShowcase(std::string_view name) {
    PlayOnce(name);
}

void CarAnimator::Restart() {
    PlayOnce(kRestartShowcase);
}

}  // namespace vantorq
