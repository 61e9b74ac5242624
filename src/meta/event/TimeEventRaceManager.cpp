/*
 * Runs the event race's panel from opening to closing, and the clock of its two-hour window.
 * Opening deals the rows their places; each row then adds its miles, counts them up by itself and
 * reports back through CompleteRace() and CompleteCheck(). The last row to finish closes the
 * panel, which hands over to the leaderboard. The level and the window's start live in the saved
 * preferences, so they outlast the scene.
 */
#include "meta/event/TimeEventRaceManager.h"

#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "frame/flow/UIManager.h"
#include "frame/store/PreferenceManager.h"
#include "merge/hud/MergeUI.h"
#include "meta/event/TimeEventRaceSlot.h"
#include "meta/timers/TimeEvent.h"
#include "race/flow/RankManager.h"

namespace vantorq {
namespace {

constexpr std::chrono::hours kWindow{2};
/// Puts the gem counter behind the panel.
constexpr int kCoveredOrder = 2;
constexpr float kFadeInSeconds = 0.5f;
/// The panel leaves with a hop, and then drops off even the tallest screen.
constexpr float kHopHeight = 200, kHopSeconds = 0.25f;
constexpr float kDropDepth = 2200, kDropSeconds = 0.75f;

}  // namespace

void TimeEventRaceManager::Awake() {
    if (!Instance) Instance = this;
    if (PreferenceManager::GetTimeEventCarChance(1) == 0) PreferenceManager::ResetTimeEventCarsChance();
    MissionTextUpdate();
    windowStart_ = PreferenceManager::GetTimeEventRaceTime();
}

void TimeEventRaceManager::MissionTextUpdate() {
    // The goal counts from the event's first level, as the scores do: level 3 asks for 3000 miles.
    const int goal = PreferenceManager::GetTimeEventRaceLevel() * TimeEventRaceSlot::kMilesPerLevel;
    missionText->SetText(fmt::format("Be the first to reach {} miles", goal));
}

void TimeEventRaceManager::SetActive(bool active) {
    if (!active) {
        StartRoutine(Close());
        return;
    }
    node().SetActive(true);
    group->alpha = 0;
    UiTween::Fade(*group, 1, kFadeInSeconds);
    StartTheRace();
    // The rows have their new scores by now, though their labels are still to count up, so the
    // badges move straight to the places after this leg.
    RankIconsMove();
    // Read before the counter is lowered, since Close() puts this order back.
    gemCounterOrder_ = MergeUI::instance->diamondCanvas->SortOrder();
    MergeUI::instance->DiamondCanvasSetLayer(kCoveredOrder);
}

void TimeEventRaceManager::StartTheRace() {
    std::vector<int> ranks{1, 2, 3, 4, 5, 6};
    for (TimeEventRaceSlot* slot : slots) {
        // The last place left is dealt only when there is no other.
        const int rank = slot->IsThisPlayer ? RankManager::instance->GetPlayerRank()
                                            : ranks.at(Random::Range(0, static_cast<int>(ranks.size()) - 1));
        // Taking the dealt place out keeps it from the rows that follow, the player's own place
        // included.
        std::erase(ranks, rank);
        if (slot->IsThisPlayer) {
            slot->PlayerRaceTrigger(rank);
        } else {
            slot->EnemyRaceTrigger(rank);
        }
    }
}

void TimeEventRaceManager::CompleteRace() {
    // Several rows can reach the goal in the same leg, but only the first call raises the saved
    // level.
    if (!std::exchange(isComplete_, true)) PreferenceManager::IncreaseTimeEventRaceLevel();
}

void TimeEventRaceManager::CompleteCheck() {
    if (std::ranges::all_of(slots, &TimeEventRaceSlot::IsRaceComplete)) SetActive(false);
}

Routine TimeEventRaceManager::Close() {
    UiTween::Fade(*background, 0, kHopSeconds + kDropSeconds);
    UiTween::Move(UiRect::Of(*body), {0, kHopHeight}, kHopSeconds);
    co_await Seconds(kHopSeconds);
    UiTween::Move(UiRect::Of(*body), {0, -kDropDepth}, kDropSeconds);
    co_await Seconds(kDropSeconds);
    UIManager::instance->LeaderboardActive();
    MergeUI::instance->DiamondCanvasSetLayer(gemCounterOrder_);
    node().SetActive(false);
}

void TimeEventRaceManager::Timer() {
    const WallClock::Moment now = WallClock::Now();
    // A new window starts from the present moment, not from the end of the old one: after five
    // hours away, the full two hours are left again.
    if (now - windowStart_ > kWindow) {
        PreferenceManager::SetTimeEventRaceTime(now);
        windowStart_ = PreferenceManager::GetTimeEventRaceTime();
    }
    timerText->SetText(FormatTimeLeft(std::chrono::floor<std::chrono::seconds>(windowStart_ + kWindow - now)));
}

std::vector<Ref<TimeEventRaceSlot>> TimeEventRaceManager::SlotsRank() const {
    std::vector<Ref<TimeEventRaceSlot>> ranking = slots;
    // A stable sort leaves rows with equal scores in the order of `slots`.
    std::ranges::stable_sort(ranking, std::greater{}, &TimeEventRaceSlot::Score);
    return ranking;
}

void TimeEventRaceManager::RankIconsMove() {
    const std::vector<Ref<TimeEventRaceSlot>> ranking = SlotsRank();
    for (size_t place = 0; place < ranking.size(); ++place) {
        // Each place needs its own badge, so `rankIcons` must be at least as long as `slots`.
        rankIcons[place]->SetParentKeepingLocalPose(ranking[place]->rankRect);
        UiRect::Of(*rankIcons[place]).SetAnchoredPosition({0, 0});
    }
}

}  // namespace vantorq
