/*
 * Adds what surrounds the races: world ranking, idle traffic, the challenger, skill tree, profile
 * and timed events. If a UIManager is found, a side HUD is built inside the main one and the
 * result screens are completed. The timed events are made first because the prize wheel's
 * countdowns hang on one of them.
 */
#include "content/kit/Kit.h"
#include "content/kit/SortOrder.h"
#include "content/panels/meta/MetaPanels.h"
#include "content/scenes/game/GameObjects.h"
#include "content/templates/meta/Challenger.h"
#include "content/templates/meta/IdleTraffic.h"
#include "content/templates/meta/MetaTables.h"
#include "content/templates/meta/TimedEvents.h"
#include "engine/scene/SceneBuilder.h"
#include "frame/flow/UIManager.h"
#include "frame/store/PreferenceManager.h"
#include "meta/event/TimeEventRaceManager.h"
#include "meta/experience/PlayerExpManager.h"
#include "meta/map/LevelMap.h"
#include "meta/profile/FlagManager.h"
#include "meta/profile/GeoPluginManager.h"
#include "meta/ranking/LeaderboardManager.h"
#include "meta/wheel/SpinManager.h"

namespace vantorq {
namespace {

/// The first levels belong to the tutorial.
constexpr int kFirstEventRaceLevel = 3;
/// Lets the prize's pop-up leave before the booster is announced.
constexpr float kBoosterDelay = 1.2f;

Node& MakeWorldRanking() {
    const MetaTables& tables = MetaTables::Get();
    Node& root = Node::Create("World Ranking");
    LeaderboardManager& ranking = root.Add<LeaderboardManager>();
    ranking.names = tables.rivalNames;
    ranking.flags = tables.flags;
    root.Add<FlagManager>().countries = tables.countries;
    root.Add<GeoPluginManager>().host = tables.geolocationHost;
    // The root is only created here; AddMetaObjects puts it into the scene.
    return root;
}

/// Inside the main HUD, so that it fades and hides with it.
void AddHud(UIManager& mainHud, Node& experienceOwner, TimeEventsManager& timers) {
    Node& hud = kit::AddCanvas(*mainHud.mainCanvasGroup, "Meta HUD", SortOrder::kSideHud);
    AddLevelMap(hud);
    AddRankStrip(hud);
    PlayerExpManager& experience = AddExperience(experienceOwner, hud);
    AddMoneyOffer(hud);
    const PrizeWheelPieces wheel = AddPrizeWheel(hud);
    // One free-spin timer feeds two countdowns, the one on the wheel's button and the one on its
    // panel.
    FreeSpinEvent(timers).timerTexts = {wheel.buttonCountdown, wheel.panelCountdown};
    // A lucky spin throws in a spell of double experience.
    wheel.manager.onSpinFinished.Add(experience, [&experience] {
        experience.After(kBoosterDelay, [&experience] { experience.TryRunXPBooster(); });
    });
    // The search takes in inactive nodes, so the map is found even while it is switched off.
    mainHud.levelMap = hud.GetInChildren<LevelMap>(Search::IncludeInactive);
}

void AddResultScreens(UIManager& mainHud) {
    Node& leaderboard = MakeLeaderboard();
    mainHud.leaderboardPanel = leaderboard;
    mainHud.continueButton = leaderboard.GetInChildren<Button>(Search::IncludeInactive);
    mainHud.continueButton->onClick.Add(mainHud, &UIManager::NextLevel);

    // At levels 1 and 2 this returns before an event race is made; from level 3 on the button is
    // added.
    if (PreferenceManager::GetFakeLevel() < kFirstEventRaceLevel) return;
    // The panel is looked up at once, not through Later, so AddScreenObjects has to run before
    // AddMetaObjects. If the lookup gives null, no event race is made either.
    if (Node* resultScreen = SceneBuilder::Require("Complete Panel")) {
        AddEventRaceButton(*resultScreen, *MakeEventRace().Get<TimeEventRaceManager>());
    }
}

}  // namespace

void AddMetaObjects(SceneBuilder& scene) {
    scene.Add(MakeWorldRanking());
    scene.Add(MakeIdleTraffic());
    scene.Add(MakeChallenger());
    scene.Add(MakeSkillTree());
    scene.Add(MakeProfile());
    TimeEventsManager& timers = *scene.Add(MakeTimedEvents(false)).Get<TimeEventsManager>();

    // Without a UIManager the objects above still stand, and just the HUD parts are left out.
    if (UIManager* mainHud = SceneBuilder::Require<UIManager>()) {
        AddHud(*mainHud, scene.AddRoot("Car Experience"), timers);
        AddResultScreens(*mainHud);
    }
}

}  // namespace vantorq
