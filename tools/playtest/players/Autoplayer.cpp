#include "playtest/players/Autoplayer.h"

#include <fmt/core.h>

#include "content/panels/ShownWhile.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "frame/data/Data.h"
#include "frame/services/VideoSpot.h"
#include "frame/shared/SceneIndex.h"
#include "frame/store/PreferenceManager.h"
#include "merge/car/CarModifier.h"
#include "meta/showroom/CarHandover.h"
#include "meta/skills/Skill.h"
#include "meta/skills/SkillManager.h"
#include "playtest/Playtest.h"
#include "race/drive/PlayerCar.h"
#include "race/flow/RaceDifficultyManager.h"
#include "screens/hints/ObjectiveArea.h"

namespace vantorq {
namespace {

constexpr double kLongestStall = 15 * 60;
/// Between two actions.
constexpr float kThinkingSeconds = 0.15f;
/// A new scene needs a moment to put up its panels.
constexpr double kSettlingSeconds = 0.5;
/// The lessons of these levels end with a hand that stays on the race button.
constexpr int kLastGuidedLevel = 2;

bool IsBannerUp() {
    return std::ranges::any_of(Scene::FindAll<ObjectiveArea>(), &ObjectiveArea::isUsed);
}

bool IsMergeScreenFree(const View& view) {
    if (view.phase != View::Phase::Merge || !view.CanPress("race") || IsBannerUp()) return false;
    return !view.hand || PreferenceManager::GetFakeLevel() <= kLastGuidedLevel;
}

const Skill* FindAffordableSkill() {
    const Skill* next = SkillManager::instance ? SkillManager::instance->GetUnlockSkill() : nullptr;
    return next && PreferenceManager::GetSkillPoint() >= next->GetCost() ? next : nullptr;
}

/// Rises with the level and, within one, with the car.
std::pair<int, int> Standing() {
    return {PreferenceManager::GetFakeLevel(), Main::instance ? PlayerCar().carModifier->TotalScore() : 0};
}

}  // namespace

Journey Autoplayer::PlayTo(int level) {
    const double start = game_.Seconds();
    double progressedAt = start;
    double busyAt = start - kSettlingSeconds;
    auto best = Standing();
    journey_ = {};

    while (true) {
        const double turnStart = game_.Seconds();
        const View view = game_.See();
        const bool hasArrived = PreferenceManager::GetFakeLevel() >= level;
        if (!hasArrived || !IsMergeScreenFree(view)) {
            Act(view, !hasArrived);
            busyAt = game_.Seconds();
        } else if (game_.Seconds() - busyAt >= kSettlingSeconds - 1e-6) {
            break;
        }
        game_.Run(kThinkingSeconds);
        if (std::exchange(isShortOfMoney_, false)) journey_.waited += game_.Seconds() - turnStart;

        if (Standing() > best) {
            best = Standing();
            progressedAt = game_.Seconds();
        } else if (game_.Seconds() - progressedAt > kLongestStall) {
            throw PlayError(fmt::format("no progress for 15 minutes at level {}", PreferenceManager::GetFakeLevel()));
        }
    }
    journey_.level = PreferenceManager::GetFakeLevel();
    journey_.seconds = game_.Seconds() - start;
    journey_.car = Data::playerData.GetActiveCarIndex();
    return std::move(journey_);
}

void Autoplayer::PlayToRace() {
    isInAHurry_ = true;
    for (const double deadline = game_.Seconds() + kLongestStall; game_.See().phase != View::Phase::Race;) {
        if (game_.Seconds() > deadline) throw PlayError("no race began for 15 minutes");
        Act(game_.See(), true);
        game_.Run(kThinkingSeconds);
    }
    isInAHurry_ = false;
}

void Autoplayer::Act(const View& view, bool mayRace) {
    if (VideoSpot::IsShowing() || LeaveDeveloperPanel(view)) return;
    if (view.scene == SceneIndex::kGarage) {
        if (!Press(view, {"continue", "close"}) && view.hand) game_.Tap(*view.hand);
    } else if (view.CanPress("race-regular") || view.CanPress("race-drift")) {
        mayRace ? Press(view, {"race-regular", "race-drift"}) : Press(view, {"close"});
    } else if (view.phase == View::Phase::Race && view.timeScale > 0) {
        journey_.races.push_back(RaceDriver(game_).Drive());
    } else if (view.FindButton("car-slot-1")) {
        ChooseCar();
    } else if (!LeavePanel(view) && view.phase == View::Phase::Merge && !IsShowroomOpen()) {
        PlayMergeScreen(view, mayRace);
    }
}

bool Autoplayer::LeaveDeveloperPanel(const View& view) {
    if (view.FindButton("cheat-money")) {
        Press(view, {"close"});
        game_.Run(1);  // A skip that was set in the menu loads another level.
        return true;
    }
    if (view.FindButton("default-steering")) return Press(view, {"dev-steering"});
    return Press(view, {"watched"});
}

bool Autoplayer::LeavePanel(const View& view) {
    if (LearnSkill(view) || Press(view, {"better-car", "default-car"})) return true;
    if (PreferenceManager::GetFreeSpinActive() && Press(view, {"spin"})) return true;
    return Press(view, {"close", "continue", "claim", "restart"});
}

bool Autoplayer::LearnSkill(const View& view) {
    const Skill* next = FindAffordableSkill();
    if (!next || !SkillManager::instance->active) return false;
    if (Press(view, {next->node().GetInChildren<Button>()->node().Name()})) return true;

    // The tree opens at its root and grows upwards. Nothing of it is in reach under a pop-up.
    if (!view.FindButton("skill-video")) return false;
    game_.Drag(Screen::Size() * Vec2(0.5f, 0.4f), Screen::Size() * Vec2(0.5f, 0.6f));
    game_.Run(1);
    return true;
}

void Autoplayer::ChooseCar() {
    // The best that the gems will pay for. After the first visit, the first slot holds the car that the player has.
    for (const std::string_view slot : {"car-slot-2", "car-slot-1"}) {
        if (!Press(game_.See(), {slot})) continue;
        game_.Run(0.5f);
        if (Press(game_.See(), {"buy-car"})) break;
    }
    game_.Run(1);
    Press(game_.See(), {"continue"});
    game_.Run(1);
}

void Autoplayer::PlayMergeScreen(const View& view, bool mayRace) {
    if (Main::instance->ChallengerMod) {
        if (!mechanic_.MovePart(view)) Press(view, {"buy-piston"});
        return;
    }
    if (!PreferenceManager::IsDragTutorialPlayed() && Press(view, {"challenger"})) return;
    if (view.Shows("FILL THE INCOME BOOSTER")) return mechanic_.TapCar(view);
    if (mechanic_.MovePart(view)) return;

    if (mayRace && !view.hand && Collect(view)) return;

    if (!IsReadyToRace()) {
        const Mechanic::Errand errand = mechanic_.Shop(view);
        isShortOfMoney_ = errand == Mechanic::Errand::ShortOfMoney;
        if (errand != Mechanic::Errand::NothingToBuy) return;
    }
    if (mayRace) Press(view, {"race"});
}

// Opens whichever side panel holds something that the player has earned.
bool Autoplayer::Collect(const View& view) {
    return (FindAffordableSkill() && Press(view, {"skills"})) ||
           (PreferenceManager::GetFreeSpinActive() && Press(view, {"wheel"})) ||
           (PreferenceManager::GetDiamond() >= GetTotalRewardSinceLastCar() && Press(view, {"car-offer"}));
}

bool Autoplayer::IsReadyToRace() const {
    if (PlayerCar().carModifier->GetActiveLevel(MergeType::Tires) == 0) return false;
    if (isInAHurry_) return true;
    const int level = PreferenceManager::GetFakeLevel();
    const auto losses = std::ranges::count(journey_.races, level, &RaceReport::level);
    const auto daring = static_cast<GameDifficulty>(static_cast<int>(dares_) + losses);
    const GameDifficulty wanted =
        level > kLastGuidedLevel ? std::min(daring, GameDifficulty::Easy) : GameDifficulty::Easy;
    return RaceDifficultyManager::instance->difficulty >= wanted && !mechanic_.HasPartOnTheBench();
}

bool Autoplayer::Press(const View& view, std::initializer_list<std::string_view> buttons) {
    for (const std::string_view name : buttons) {
        if (!view.CanPress(name)) continue;
        game_.Tap(view.FindButton(name)->at);
        return true;
    }
    return false;
}

}  // namespace vantorq
