#include "meta/event/TimeEventRaceManager.h"

#include "engine/core/Log.h"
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
constexpr int kCoveredOrder = 2;

}  // namespace

void TimeEventRaceManager::Awake() {
    if (!Instance) Instance = this;
    if (PreferenceManager::GetTimeEventCarChance(1) == 0) PreferenceManager::ResetTimeEventCarsChance();
    const int goal = PreferenceManager::GetTimeEventRaceLevel() * TimeEventRaceSlot::kMilesPerLevel;
    missionText->SetText(fmt::format("Be the first to reach {} miles", goal));
    windowStart_ = PreferenceManager::GetTimeEventRaceTime();
}

void TimeEventRaceManager::SetActive(bool active) {
    if (!active) {
        StartRoutine(Close());
        return;
    }
    node().SetActive(true);
    group->alpha = 0;
    UiTween::Fade(*group, 1, 0.5f);
    StartTheRace();
    RankIconsMove();
    gemCounterOrder_ = MergeUI::instance->diamondCanvas->SortOrder();
    MergeUI::instance->DiamondCanvasSetLayer(kCoveredOrder);
}

void TimeEventRaceManager::StartTheRace() {
    std::vector<int> ranks{1, 2, 3, 4, 5, 6};
    for (TimeEventRaceSlot* slot : slots) {
        // The last place left is dealt only when there is no other.
        const int rank = slot->IsThisPlayer ? RankManager::instance->GetPlayerRank()
                                            : ranks.at(Random::Range(0, static_cast<int>(ranks.size()) - 1));
        std::erase(ranks, rank);
        if (slot->IsThisPlayer) {
            slot->PlayerRaceTrigger(rank);
        } else {
            slot->EnemyRaceTrigger(rank);
        }
    }
}

void TimeEventRaceManager::CompleteRace() {
    if (!std::exchange(isComplete_, true)) PreferenceManager::IncreaseTimeEventRaceLevel();
}

void TimeEventRaceManager::CompleteCheck() {
    if (std::ranges::all_of(slots, &TimeEventRaceSlot::IsRaceComplete)) SetActive(false);
}

Routine TimeEventRaceManager::Close() {
    UiTween::Fade(*background, 0, 1);
    UiTween::Move(UiRect::Of(*body), {0, 200}, 0.25f);
    co_await Seconds(0.25f);
    UiTween::Move(UiRect::Of(*body), {0, -1920}, 0.75f);
    co_await Seconds(0.75f);
    UIManager::instance->LeaderboardActive();
    MergeUI::instance->DiamondCanvasSetLayer(gemCounterOrder_);
    node().SetActive(false);
}

void TimeEventRaceManager::Timer() {
    const WallClock::Moment now = WallClock::Now();
    if (now - windowStart_ > kWindow) {
        PreferenceManager::SetTimeEventRaceTime(now);
        windowStart_ = PreferenceManager::GetTimeEventRaceTime();
    }
    timerText->SetText(FormatTimeLeft(std::chrono::floor<std::chrono::seconds>(windowStart_ + kWindow - now)));
}

void TimeEventRaceManager::RankIconsMove() {
    std::vector<Ref<TimeEventRaceSlot>> ranking = slots;
    std::ranges::stable_sort(ranking, std::greater{}, &TimeEventRaceSlot::Score);
    for (size_t place = 0; place < ranking.size(); ++place) {
        rankIcons[place]->SetParentKeepingLocalPose(ranking[place]->rankRect);
        UiRect::Of(*rankIcons[place]).SetAnchoredPosition({0, 0});
    }
}

}  // namespace vantorq
