/*
 * Keeps one racer's score in the event race and plays the leg that the manager deals it. The place
 * is turned into miles, the score changes at once, and a routine then moves the bar and the number
 * to it. Only after that count are the results saved, the finish checked and the manager told that
 * the row is done.
 */
#include "meta/event/TimeEventRaceSlot.h"

#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "engine/ui/controls/Slider.h"
#include "frame/shared/Helper.h"
#include "frame/store/PreferenceManager.h"
#include "meta/event/TimeEventRaceManager.h"
#include "meta/ranking/LeaderboardManager.h"
#include "screens/popups/IGMManager.h"

namespace vantorq {
namespace {

/// Miles by place.
constexpr std::array kPlayerGains{176, 160, 152, 140, 132, 127};
constexpr std::array kRivalGains{260, 250, 240, 230, 225, 210};
/// A bar's value at the level's start, and the least that it shows.
constexpr float kBarStart = 0.6f;
constexpr float kShortestBar = 0.61f;
/// Miles within the level beyond which a racer has arrived.
constexpr int kFinishMiles = 998;
/// How fast a rival's gains shrink as its bar fills: to nothing at a full one.
constexpr float kRivalSlowdown = 2.5f;
constexpr float kCountDelay = 0.75f, kCountSeconds = 4.5f, kOutcomeDelay = 1.5f;
constexpr float kIconPulseScale = 1.1f, kIconPulseSeconds = 0.5f;

bool IsPlace(int rank) {
    return rank >= 1 && rank <= std::ssize(kPlayerGains);
}

}  // namespace

int TimeEventRaceSlot::PlayerGain(int rank) {
    return IsPlace(rank) ? kPlayerGains[rank - 1] : 0;
}

// A place outside the table earns a rival the lowest gain, where the player would get nothing. For
// place 2, a chance of 80 and a bar at 0.8, the base is 250 * 80 / 100 = 200 and the factor is 1 -
// 2.5 * 0.2 = 0.5, which makes about 100 miles.
int TimeEventRaceSlot::RivalGain(int rank, float chancePercent, float bar) {
    const auto base = static_cast<float>(IsPlace(rank) ? kRivalGains[rank - 1] : kRivalGains.back());
    return ToInt((1 - kRivalSlowdown * (bar - kBarStart)) * std::trunc(base * chancePercent / 100));
}

void TimeEventRaceSlot::Awake() {
    const LeaderboardManager& ranking = *LeaderboardManager::Instance;
    if (IsThisPlayer) {
        nameText->SetText(PreferenceManager::GetPlayerName());
        flagIcon->sprite = ranking.GetPlayerFlag();
    } else {
        nameText->SetText(PreferenceManager::GetTimeEventCarName(carIndex));
        flagIcon->sprite = ranking.GetFlag(PreferenceManager::GetTimeEventCarFlagIndex(carIndex));
        chancePercent_ = static_cast<float>(PreferenceManager::GetTimeEventCarChance(carIndex));
    }
    // Level 3 starts at 2000 miles.
    minScore_ = (PreferenceManager::GetTimeEventRaceLevel() - 1) * kMilesPerLevel;
    score_ = PreferenceManager::GetTimeEventCarScore(carIndex);
    sliderVal_ = PreferenceManager::GetTimeEventCarSlider(carIndex);
    ShowScore(score_);
    ShowBar(sliderVal_);
}

void TimeEventRaceSlot::PlayerRaceTrigger(int rank) {
    Gain(PlayerGain(rank));
}

void TimeEventRaceSlot::EnemyRaceTrigger(int rank) {
    Gain(RivalGain(rank, chancePercent_, sliderVal_));
}

void TimeEventRaceSlot::Gain(int miles) {
    // The score stops at the level's end: on level 2, 1950 and 176 more give 2000, not 2126. The
    // exchange hands back the old score, from which the number counts up.
    const int from =
        std::exchange(score_, std::clamp(Helper::SaturatingAdd(score_, miles), 0, minScore_ + kMilesPerLevel));
    StartRoutine(SliderValueUpdater(from));
}

Routine TimeEventRaceSlot::SliderValueUpdater(int from) {
    co_await Seconds(kCountDelay);
    // The level's 1000 miles fill only the upper part of the bar: 500 of them put it at 0.6 + 0.4
    // * 0.5 = 0.8.
    const float bar = Lerp(kBarStart, 1.f, static_cast<float>(score_ - minScore_) / kMilesPerLevel);
    Tween::Value(*this, sliderVal_, bar, kCountSeconds, [this](float value) { ShowBar(value); });
    Tween::Count(*this, from, score_, kCountSeconds, [this](int miles) { ShowScore(miles); });
    co_await Seconds(kCountSeconds);

    // Sets the exact end values, whatever the last step of the tweens has shown.
    ShowScore(score_);
    ShowBar(bar);
    // The saved values change only here, 5.25 seconds after Gain(). The bar is saved as the slider
    // holds it, after ShowBar() has limited it.
    PreferenceManager::SetTimeEventCarScore(carIndex, score_);
    PreferenceManager::SetTimeEventCarSlider(carIndex, scoreSlider->Value());
    co_await Seconds(kOutcomeDelay);
    Complete();
}

void TimeEventRaceSlot::ShowScore(int miles) {
    scoreText->SetText(std::to_string(miles));
}

void TimeEventRaceSlot::ShowBar(float value) {
    scoreSlider->SetValue(Clamp(value, kShortestBar, 1));
}

void TimeEventRaceSlot::Complete() {
    TimeEventRaceManager& event = *TimeEventRaceManager::Instance;
    // Since Gain() caps the score, this holds for 999 and 1000 miles into the level.
    if (score_ - minScore_ > kFinishMiles) {
        if (IsThisPlayer) {
            IGMManager::instance->InGameReward(RewardType::Currency_Gem, CalculateRewardGem());
        } else {
            IGMManager::instance->InGameMessage("YOU LOST!");
        }
        event.CompleteRace();
    }
    // Must be set before CompleteCheck(), which looks at every row, this one too. Otherwise the
    // last row would not close the panel.
    isRaceComplete_ = true;
    event.CompleteCheck();
}

void TimeEventRaceSlot::CarIconPopup() {
    Tween::Scale(*CarIcon, kIconPulseScale, kIconPulseSeconds).SetEase(Ease::Flash).SetPingPong();
}

}  // namespace vantorq
