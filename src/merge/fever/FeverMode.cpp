/*
 * Runs a timed boost that the player fills by tapping the road. Taps raise targetFill, which is
 * the real content of the tank, while Update lets the bar trail after it. Once the bar looks full,
 * SetFeverMode(true) switches the effects on and starts Drain, which empties targetFill over the
 * duration and switches everything off again. CancelFever is the early way out. ChangeComps swaps
 * the bar for the race's, and all later drawing goes to that one.
 */
#include "merge/fever/FeverMode.h"

#include "engine/platform/Input.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"
#include "frame/ads/ADManager.h"
#include "frame/audio/SoundManager.h"
#include "frame/data/Data.h"
#include "frame/economy/MoneyManager.h"
#include "frame/effects/FXManager.h"
#include "frame/flow/Main.h"
#include "frame/flow/UIManager.h"
#include "frame/settings/HapticManager.h"
#include "frame/shared/CurveManager.h"
#include "frame/shared/TimeManager.h"
#include "merge/board/BoardPointer.h"
#include "merge/board/TireSlot.h"
#include "merge/car/CarAnimator.h"
#include "merge/fever/FeverRV.h"
#include "meta/challenger/ChallengerCar.h"
#include "meta/challenger/ChallengerCarManager.h"
#include "race/camera/CamManager.h"
#include "race/drive/PlayerCar.h"
#include "race/drive/WinParticleController.h"
#include "race/flow/RaceManager.h"
#include "screens/hints/ObjectiveManager.h"
#include "track/level/LevelManager.h"

namespace vantorq {
namespace {

// The bar covers a part of the remaining gap each frame and may not land on 1 exactly, so slightly
// less counts as full.
constexpr float kFullTank = 0.99f;
/// The rate, per second, at which the bar catches up with the tank.
constexpr float kFillFollowRate = 10;
/// The race's bar is fully in view from a tenth of a tank on.
constexpr float kRaceBarFadeIn = 10;
// Alpha per second: called each frame, it takes a fully visible bar out of view in a third of a
// second.
constexpr float kChallengerFadeRate = 3;
constexpr float kPulseSeconds = 0.15f;
constexpr float kNitroShakeAmplitude = 0.65f;
constexpr float kNitroShakeFrequency = 1.5f;
constexpr Color kOrange{1, 0.647f, 0, 1};
constexpr Color kUnseen = kWhite.WithAlpha(0);

void SetPlaying(const std::vector<Ref<ParticleSystem>>& systems, bool on) {
    for (const auto& system : systems) system->SetPlaying(on);
}

bool HasRaceStarted() {
    return RaceManager::instance->hasRaceStarted;
}

// Already true before the start itself, so that taps stop and the race's duration applies from
// then on.
bool IsRaceNear() {
    return HasRaceStarted() || RaceManager::instance->hasRacePreStarted;
}

bool IsChallengerAround() {
    const ChallengerCarManager* manager = ChallengerCarManager::Instance;
    return manager && manager->car && manager->car->node().IsActiveInHierarchy();
}

}  // namespace

void FeverMode::Awake() {
    if (!instance) instance = this;
    bar.group->alpha = 0;
}

void FeverMode::Start() {
    wind_regular->SetActive(true);
    UpdateIncomeMultiplier();
    FetchBoosterData();
    SetVisibility(1);
}

void FeverMode::UpdateIncomeMultiplier() {
    incomeMultiplier = 2;
    icon_def->SetActive(false);
    icon_fire->SetActive(true);
    bar.fill->color = kOrange;
}

void FeverMode::FetchBoosterData() {
    // Only the first call reads the parameters; later calls change nothing.
    if (std::exchange(dataFetched, true)) return;
    tapsToFill = static_cast<float>(Data::mainParameters.gameParameters.tapToReachBoost);
    feverDuration = static_cast<float>(Data::mainParameters.gameParameters.boostDuration);
}

void FeverMode::Update() {
    // In a challenge taps, the bar's movement and the start of a fever all rest.
    if (Main::instance->ChallengerMod) return;
    if (Input::PointerPressed() && TimeManager::CurrentScale() > 0) OnPress();

    // CancelFever empties targetFill while the bar may still look full. Asking for a tank above 0
    // keeps that leftover from starting the next fever at once.
    if (!isInFever && targetFill > 0 && GetFillAmount() > kFullTank) SetFeverMode(true);
    // A frame of 0.02 seconds closes a fifth of the gap.
    bar.fill->SetFill(Lerp(GetFillAmount(), targetFill, kFillFollowRate * Time::Delta()));
    // In a race an empty bar is invisible: a fill of 0.05 gives an alpha of 0.5.
    if (HasRaceStarted()) SetVisibility(kRaceBarFadeIn * GetFillAmount());
}

void FeverMode::OnPress() {
    if (isInFever || IsRaceNear() || UIManager::IsPointerOverUI()) return;
    const Node* showroom = UIManager::instance->garageManager;
    if ((showroom && showroom->IsActive()) || !BoardPointer::IsOverRoad()) return;

    if (allowInput) {
        EarnTap();
    } else if (!HasTires()) {
        ObjectiveManager::instance->PrintCustom(UIZone::Car, "EQUIP <color=#7BFF60>WHEELS</color> FIRST", 1);
    }
}

void FeverMode::EarnTap() {
    MoneyManager& wallet = *MoneyManager::instance;
    // Rounded before it is multiplied, and at least 1: a tenth of an income of 34 is 3.4, so 3,
    // which pays 6 at a multiplier of 2.
    const int share = RoundToInt(std::max(wallet.tapIncomeMultiplier * static_cast<float>(wallet.income), 1.f));
    const float earned = static_cast<float>(incomeMultiplier) * static_cast<float>(share);
    wallet.EarnMoney(ScreenSpot::At(Vec3(Input::PointerPosition(), 0)), earned, false, {});
    CarAnimator::instance->PlayReaction();
    SoundManager::Play(SoundFX::Pop);
    // With 20 taps to fill, each adds 0.05. The lower bound of 1 keeps a setting of 0 from
    // dividing by zero.
    FillTank(1 / std::max(tapsToFill, 1.f));
}

void FeverMode::FillTank(float amount) {
    // An amount that would make the tank infinite or not a number is dropped. There is no upper
    // bound: a full boost on top of 0.6 makes 1.6, and Drain then needs 1.6 times the duration.
    if (std::isfinite(targetFill + amount)) targetFill = std::max(targetFill + amount, 0.f);
    StartRoutine(ScaleLerp(GetFillAmount()));
}

void FeverMode::SetBoostFeverMode() {
    // GetFeverDuration picks the boost's own duration by this flag, which stays set until the
    // fever ends.
    isBoostRvOn = true;
    FillTank(1);
}

void FeverMode::SetFeverMode(bool enter) {
    PlayerController& player = PlayerCar();
    isInFever = enter;
    ShowEffects(enter);
    // Leaving hands over the negative of the bonus given on entering, so the two calls have to
    // come in pairs.
    player.SetFeverMultipliers(enter ? feverBonusSpeed : -feverBonusSpeed, enter ? feverFovMultiplier : 1, enter);
    CarAnimator::instance->SetFeverAnimation(enter);
    if (Main::instance->Race) {
        CamManager::instance->SetNitroShake(enter, kNitroShakeAmplitude, kNitroShakeFrequency);
        SetPlaying(nosInGameFX, enter);
    } else {
        MoneyManager::instance->FeverEarn = enter;
    }
    SetAllowInput(!enter, true);

    if (!enter) {
        SoundManager::instance->StopNitroSFX();
        CarAnimator::instance->SetChargeState(0);
        isBoostRvOn = false;
        return;
    }
    HapticManager::Haptic(HapticType::MediumImpact);
    // Drain reads the tracked amount when the fever is over and shows it with the offer.
    MoneyManager::instance->TrackEarnedAmount();
    SoundManager::instance->PlayNitroSFX();
    if (!HasRaceStarted()) FXManager::PlayFX(FX::Powerup, &player.node(), player.node().Position() + kUp, Vec3(2), 1);
    StartRoutine(Drain());
}

void FeverMode::ShowEffects(bool on) {
    extraWindFX->SetActive(on);
    for (const auto& effect : feverModeFX) effect->SetActive(on);
    SetIdleFX(on && !HasRaceStarted());
    SetFeverTails(on);
    wind_extra->SetActive(on);
}

Routine FeverMode::Drain() {
    // Read once, so a race that starts midway does not change the length of a fever already
    // running.
    const float duration = GetFeverDuration();
    while (targetFill > 0) {
        bar.frame->color = feverFrameGradient.Evaluate(targetFill);
        bar.fill->color = gradient.Evaluate(GetFillAmount());
        // At a duration of 10 seconds a frame of 0.02 takes 0.002 from the tank. A duration of 0
        // empties it in one step instead of dividing by it.
        targetFill = duration > 0 ? std::max(targetFill - Time::Delta() / duration, 0.f) : 0;
        co_await NextFrame();
    }
    ResetColors();
    SetFeverMode(false);
    // The offer appears only away from a race and from a minimum level on.
    if (!IsRaceNear() && LevelManager::instance->currentLevel >= ADManager::instance->rv_boost_min_lvl) {
        FeverRV::instance->SetActive(true);
        FeverRV::instance->UpdateEarnedText(ToInt(MoneyManager::instance->trackedAmount));
    }
}

void FeverMode::CancelFever() {
    if (!isInFever) return;
    // This ends Drain before its closing steps, so they are repeated here, without the offer.
    StopAllRoutines();
    targetFill = 0;
    ResetColors();
    SetFeverMode(false);
    CarAnimator::instance->RestartState();
}

void FeverMode::ResetColors() {
    bar.fill->color = gradient.Evaluate(1);
    bar.frame->color = feverFrameGradient.Evaluate(1);
}

// Makes the bar swell once and light up. The caller passes the present fill as magnitude, so a
// fuller bar swells more: 0.4 at full swell gives a scale of 1.4.
Routine FeverMode::ScaleLerp(float magnitude) {
    const auto show = [this, magnitude](float swell) {
        bar.body->SetScale(1 + magnitude * swell);
        bar.highlightFill->SetFill(GetFillAmount());
        bar.highlightFill->color = Lerp(kUnseen, barHighlightColor, swell);
        bar.glow->color = Lerp(kUnseen, kWhite, swell);
    };
    for (float elapsed = 0; elapsed < kPulseSeconds; elapsed += Time::Delta()) {
        show(Clamp01(CurveManager::GetCurve(CurveType::Bell).Evaluate(elapsed / kPulseSeconds)));
        co_await NextFrame();
    }
    // The loop can end at any point near the end of the curve, so the bar is put back to rest
    // explicitly.
    show(0);
}

void FeverMode::SetAllowInput(bool allow, bool activateCanvas) {
    // Once a race has started, taps stay off whatever the caller asks for.
    allowInput = allow && !HasRaceStarted();
    bar.canvas->SetEnabled(activateCanvas);
}

void FeverMode::ChangeComps() {
    // Hidden before the swap, because afterwards bar refers to the race's parts. targetFill is not
    // touched, so the tank carries over.
    bar.group->alpha = 0;
    bar = raceBar;
    bar.canvas->node().SetActive(true);
}

float FeverMode::GetFillAmount() const {
    return bar.fill->Fill();
}

float FeverMode::GetFeverDuration() const {
    // The race's duration goes before that of a boost.
    if (IsRaceNear()) return nosDuration;
    return isBoostRvOn ? static_cast<float>(ADManager::instance->rv_boost_duration) : feverDuration;
}

void FeverMode::SetCanvasGroupAlpha(float value, float time) {
    UiTween::Fade(*bar.group, value, time).SetEase(Ease::Flash);
}

void FeverMode::SetVisibility(float value) {
    float& alpha = bar.group->alpha;
    // With a challenger around, the requested value is ignored and the bar fades out step by step.
    alpha = IsChallengerAround() ? MoveTowards(alpha, 0, kChallengerFadeRate * Time::Delta()) : Clamp01(value);
}

void FeverMode::SetFeverTails(bool on) {
    SetPlaying(tailFX, on);
}

void FeverMode::SetIdleFX(bool on) {
    SetPlaying(idleFeverFX, on);
}

}  // namespace vantorq
