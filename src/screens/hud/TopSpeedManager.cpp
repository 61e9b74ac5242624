/*
 * Measures the car against the top-speed record and, once that is beaten, follows the new peak
 * until it settles, saves it and celebrates. The component switches itself off in Awake; enabling
 * it loads the record and decides whether this level takes part. Update then drives the display
 * until CheckTopSpeed hands over to the TrackTopSpeed routine, and beaten_ keeps SetUI from giving
 * control back.
 */
#include "screens/hud/TopSpeedManager.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "frame/store/PreferenceManager.h"
#include "race/drive/PlayerCar.h"
#include "track/level/LevelManager.h"

namespace vantorq {
namespace {

/// The record stands once it has not been bettered for this long.
constexpr float kQuietSeconds = 3;
/// A new record is celebrated for this long, then vanishes.
constexpr float kCelebrationSeconds = 1.5f;
constexpr float kVanishSeconds = 0.5f;
/// From the drive's push to the speed at which the car settles under it.
constexpr float kSpeedPerPush = 0.5f;
/// To either side of upright.
constexpr float kNeedleSwing = 50;

Routine DisableUI(Ref<Node> node) {
    for (float elapsed = 0; elapsed < kVanishSeconds; elapsed += Time::Delta()) {
        // Each step starts from the scale already reached, so the shrinking compounds and runs
        // ahead of a straight line.
        node->SetScale(Lerp(node->Scale(), Vec3(0), elapsed / kVanishSeconds));
        co_await NextFrame();
    }
    node->SetActive(false);
}

// Growth is added to the present scale: from 1, a growth of 0.5 ends at 1.5. Just x is read, so
// the node should be evenly scaled.
void ScaleUI(Node& node, float growth) {
    constexpr float kSeconds = 0.2f;
    Tween::Scale(node, node.Scale().x + growth, kSeconds).SetEase(Ease::Linear);
}

}  // namespace

void TopSpeedManager::Awake() {
    instance = this;
    canvasGroup->alpha = 0;
    SetEnabled(false);
}

void TopSpeedManager::OnEnable() {
    // Zero is ruled out first because a remainder by zero is undefined. A value of 5 picks levels
    // 5, 10 and so on.
    showTopSpeed_ = enableEvery != 0 && LevelManager::instance->currentLevel % enableEvery == 0;
    topSpeed_ = overrideRecordSpeed >= 1 ? overrideRecordSpeed : PreferenceManager::GetTopSpeed();
    if (!showTopSpeed_) SetEnabled(false);
}

void TopSpeedManager::Update() {
    if (!showTopSpeed_) return;
    if (Main::instance->isLevelCompleted) return SetUI(false);
    ShowTopSpeed();
    CheckTopSpeed();
}

void TopSpeedManager::SetUI(bool activate) {
    showTopSpeed_ = activate && !beaten_;
    // Showing again needs no counterpart here, since the next Update sets the alpha from the
    // speed.
    if (!activate) canvasGroup->alpha = 0;
}

int TopSpeedManager::CarSpeed() {
    return RoundToInt(PlayerCar().currentAcceleration * kSpeedPerPush);
}

float TopSpeedManager::VisibilityRate() const {
    // It fades in over the last quarter of the way to the record.
    const auto quarter = static_cast<float>(topSpeed_ / 4);
    // The quarter comes from an integer division: a record of 203 gives 50, so the fade starts at
    // 150 and is complete at 200.
    return InverseLerp(3 * quarter, 4 * quarter, static_cast<float>(CarSpeed()));
}

void TopSpeedManager::ShowTopSpeed() {
    SetVisibility();
    TopSpeedPopUp();
    SetSpeed();
    SetIndicator();
}

void TopSpeedManager::SetVisibility() {
    canvasGroup->alpha = VisibilityRate();
}

void TopSpeedManager::TopSpeedPopUp() {
    constexpr float kSwell = 0.15f, kRadiansPerSecond = 10;
    topSpeedIndicator->SetScale(1 + kSwell * static_cast<float>(std::sin(kRadiansPerSecond * Time::Now())));
}

void TopSpeedManager::SetSpeed() {
    currentSpeedText->SetText(std::to_string(CarSpeed()));
}

void TopSpeedManager::SetIndicator() {
    const float share = Ratio(static_cast<float>(CarSpeed()), static_cast<float>(topSpeed_));
    // Standing still gives 50 degrees, half the record 0, and the record itself -50.
    speedIndicator->SetLocalEuler({0, 0, Lerp(kNeedleSwing, -kNeedleSwing, share)});
}

void TopSpeedManager::CheckTopSpeed() {
    if (CarSpeed() <= topSpeed_) return;
    // With the flag down, Update no longer reaches this check, so the tracking routine is started
    // once.
    showTopSpeed_ = false;
    beaten_ = true;
    topSpeedIndicator->SetActive(false);
    speedTextAnim->Play(kRecordClip);
    currentSpeedText->color = goldColor;
    currentSpeedText->node().Child(0).SetActive(true);
    StartRoutine(TrackTopSpeed());
}

Routine TopSpeedManager::TrackTopSpeed() {
    int peak = CarSpeed();
    for (float quiet = 0; quiet < kQuietSeconds && !Main::instance->isLevelCompleted; quiet += Time::Delta()) {
        // Equalling the peak also restarts the wait, so a car that holds its top speed is not cut
        // short.
        if (CarSpeed() >= peak) {
            peak = CarSpeed();
            quiet = 0;
            SetSpeed();
        }
        SetIndicator();
        co_await NextFrame();
    }
    // Compared with the store, not topSpeed_, because an override may be lower: with 100 against a
    // saved 180, a peak of 150 is celebrated but not saved.
    if (peak > PreferenceManager::GetTopSpeed()) PreferenceManager::SetTopSpeed(peak);
    co_await Celebrate();
}

Routine TopSpeedManager::Celebrate() {
    constexpr float kAnnouncementGrowth = 0.5f;
    confettiFX->SetActive(true);
    StartRoutine(DisableUI(baseImg));
    StartRoutine(DisableUI(speedIndicator));
    speedTextAnim->Stop();
    ScaleUI(currentSpeedText->node().Child(0), kAnnouncementGrowth);

    co_await Seconds(kCelebrationSeconds);
    StartRoutine(DisableUI(currentSpeedText->node()));
    DimAlpha();
}

void TopSpeedManager::DimAlpha() {
    UiTween::Fade(*canvasGroup, 0, kVanishSeconds).SetEase(Ease::Linear);
}

}  // namespace vantorq
