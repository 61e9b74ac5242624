/*
 * Turns experience into car levels and shows both on a bar. Each gain goes through UpdateXP(),
 * which saves it, finds the level and queues targets for the bar. FillLerpQueue() runs for as long
 * as the component does, plays those targets one after another and pays for a level only once the
 * bar has filled. A booster, started by chance, multiplies the gains while its own bar runs down.
 */
#include "meta/experience/PlayerExpManager.h"

#include <numeric>

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/effects/FXManager.h"
#include "frame/flow/Main.h"
#include "frame/store/PreferenceManager.h"
#include "merge/car/CarModifier.h"
#include "meta/skills/SkillManager.h"
#include "race/drive/PlayerCar.h"
#include "screens/popups/IGMManager.h"

namespace vantorq {
namespace {

constexpr float kMostXP = 2147483648.f;
constexpr float kFillSeconds = 0.3f;
/// From one target of the bar to the next.
constexpr float kFillPause = 0.6f;
constexpr float kSkillTreeDelay = 2;
constexpr float kPanelPopSeconds = 0.2f;
constexpr float kBoosterEffectSeconds = 3;
/// The booster's announcement springs up for this long, and then stands as long again.
constexpr float kAnnouncementSeconds = 1;

}  // namespace

void PlayerExpManager::Awake() {
    if (!instance) instance = this;
    CarLevelUpExpListUpdate();
}

void PlayerExpManager::OnQuit() {
    // The experience is saved already, so a level that the bar has yet to show would never pay its point.
    for (const FillTarget& target : fillLerpQueue_) {
        if (target.levelsUp) PreferenceManager::IncreaseSkillPoint();
    }
}

// Must run just once, since it scales the spans in place and appends to the thresholds. Spans of
// 100, 150 and 200 with a multiplier of 2 become 200, 300 and 400, and the thresholds 200, 500 and
// 900.
void PlayerExpManager::CarLevelUpExpListUpdate() {
    for (float& span : carLevelUpExperinces) span *= xpMultiplier;
    std::partial_sum(carLevelUpExperinces.begin(), carLevelUpExperinces.end(), std::back_inserter(thresholds_));
}

void PlayerExpManager::Init() {
    currentXP_ = PreferenceManager::GetPlayerCarXP();
    // Found before UpdateXP() runs, so that the saved experience is not taken for a new level.
    currentCarLevel_ = FindLevel(currentXP_);
    StartRoutine(FillLerpQueue());
    UpdateXP();
}

void PlayerExpManager::AddXp(float itemLevel) {
    // With a multiplier of 1, a rise of 2 levels adds 2, or 4 under a booster that doubles.
    currentXP_ += xpMultiplier * itemLevel * (xpBoosterActive_ ? xpBoosterMultiplier : 1);
    UpdateXP();
}

void PlayerExpManager::SetCarLevelCanvas(bool shown) {
    carLevelCanvas->SetActive(shown);
}

int PlayerExpManager::FindLevel(float xp) const {
    // Experience equal to a threshold already belongs to the next level. With thresholds of 200,
    // 500 and 900, 199 is level 1, 200 is level 2, and 900 or more stays at level 3.
    const auto passed = std::ranges::upper_bound(thresholds_, xp) - thresholds_.begin();
    return static_cast<int>(std::min(passed + 1, std::ssize(thresholds_)));
}

float PlayerExpManager::LevelFraction() const {
    const int index = currentCarLevel_ - 1;
    // Level 1 starts from 0, and the others from the threshold before them. Between 200 and 500,
    // an experience of 350 gives 0.5.
    return InverseLerp(index > 0 ? thresholds_[index - 1] : 0, thresholds_.at(index), currentXP_);
}

void PlayerExpManager::UpdateXP() {
    PreferenceManager::SetPlayerCarXP(Clamp(currentXP_, 0, kMostXP));
    // Read back so that the value in memory is the one that was stored, limits included.
    currentXP_ = PreferenceManager::GetPlayerCarXP();

    if (const int level = FindLevel(currentXP_); level > currentCarLevel_) {
        Log::Info("new car level : {} current car level : {}", level, currentCarLevel_);
        currentCarLevel_ = level;
        // A new level queues a full bar first, and the target below then shows the progress within
        // that level. Going from 190 to 350, with thresholds of 200 and 500, queues 1 and then
        // 0.5.
        fillLerpQueue_.push_back({.fraction = 1, .levelsUp = true});
    }
    // Equality counts too: at the start of a scene, experience that matches the saved maximum
    // still queues the target that draws the bar.
    if (currentXP_ >= PreferenceManager::GetMaxPlayerCarXP()) {
        fillLerpQueue_.push_back({.fraction = LevelFraction(), .levelsUp = false});
        PreferenceManager::SetMaxPlayerCarXP(currentXP_);
    }
    carLevelText->SetText(fmt::format("CAR LV {}", currentCarLevel_));
}

Routine PlayerExpManager::FillLerpQueue() {
    for (;;) {
        while (fillLerpQueue_.empty()) co_await NextFrame();
        // A copy, because the entry is gone from the queue by the time `levelsUp` is read.
        const FillTarget target = fillLerpQueue_.front();
        StartRoutine(FillLerp(target.fraction, kFillSeconds));
        // Twice as long as the fill, so that one fill is over before the next begins.
        co_await Seconds(kFillPause);
        fillLerpQueue_.pop_front();
        if (target.levelsUp) {
            // The next target fills the bar from empty, as a new level should look.
            xpFill->SetFill(0);
            if (!levelUpLock_) LevelUp();
        }
        levelUpLock_ = false;
        co_await NextFrame();
    }
}

Routine PlayerExpManager::FillLerp(float targetFillRate, float duration) {
    const float goal = fillCurve.Evaluate(targetFillRate);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        // Each step starts from the present fill, not from the first one, and its weight grows
        // with time, so the bar closes in on the goal ever faster.
        xpFill->SetFill(Lerp(xpFill->Fill(), goal, elapsed / duration));
        co_await NextFrame();
    }
    if (targetFillRate > xpFill->Fill()) xpFill->SetFill(goal);
}

void PlayerExpManager::LevelUp() {
    IGMManager::instance->InGameReward(RewardType::Currency_SkillPoint, 1);
    PlayerCar().LevelUP();

    const Skill* next = SkillManager::instance->GetUnlockSkill();
    // Without a skill to unlock there is no cost to compare, and the skill tree stays closed.
    if (!next) return;
    const int points = PreferenceManager::GetSkillPoint();
    Log::Info("min Skill point : {} sp : {}", next->GetCost(), points);
    if (points >= next->GetCost()) SkillManager::instance->CallSetActive(true, kSkillTreeDelay);
}

void PlayerExpManager::TryRunXPBooster() {
    // One booster at a time: a second routine would drive the same bar, and the first to end would
    // switch off the gains of both.
    if (xpBoosterActive_) return;
    const int draw = Random::Range(0, 100);
    Log::Info("chance : {} random : {}", chance, draw);
    if (chance >= static_cast<float>(draw)) StartRoutine(XPbooster());
}

Routine PlayerExpManager::XPbooster() {
    const Ref<PlayerController> player = Main::instance->playerController;
    player->carModifier->PlayEquipFX();
    FXManager::PlayFX(FX::SpinFX, player->node().Position(), kBoosterEffectSeconds);
    xpBoosterActive_ = true;
    XPboosterPanelActive();
    XPboosterEffectActive();

    // The loop below runs until the bar is empty. A former booster left it at 0, which would end
    // this one at once.
    xpBoosterFill->SetFill(1);
    for (float left = xpBoosterDuration; xpBoosterFill->Fill() > 0; left -= Time::Delta()) {
        // With 4 of 10 seconds left, the bar stands at 0.4 of its full height.
        xpBoosterFill->SetFill(fillCurve.Evaluate(1) * Ratio(left, xpBoosterDuration));
        co_await NextFrame();
    }
    xpBoosterActive_ = false;
    Tween::Scale(*xpBoosterPanel, 0, kPanelPopSeconds).SetEase(Ease::Linear).OnComplete([panel = xpBoosterPanel] {
        panel->SetActive(false);
    });
}

void PlayerExpManager::XPboosterPanelActive() {
    // The panel may still be shrinking from the last booster, and the end of that tween would hide
    // it again.
    Tween::StopAll(*xpBoosterPanel);
    xpBoosterPanel->SetActive(true);
    xpBoosterPanel->SetScale(0);
    Tween::Scale(*xpBoosterPanel, 1, kPanelPopSeconds).SetEase(Ease::Linear);
}

void PlayerExpManager::XPboosterEffectActive() {
    const Ref<Node> panel = xpBoosterActiveEffectPanel;
    panel->SetActive(true);
    panel->SetScale(0);
    Tween::Scale(*panel, 1, kAnnouncementSeconds).SetEase(Ease::OutElastic);
    // Both tweens are started together; the delay holds this one back until 2 seconds have passed,
    // and the panel is gone at 2.2.
    Tween::Scale(*panel, 0, kPanelPopSeconds)
        .SetDelay(2 * kAnnouncementSeconds)
        .SetEase(Ease::Flash)
        .OnComplete([panel] { panel->SetActive(false); });
}

}  // namespace vantorq
