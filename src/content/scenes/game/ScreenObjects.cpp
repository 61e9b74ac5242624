/*
 * Adds the screens of the game scene: skills button, level selection, race HUD, start and result
 * panels, pop-ups, hints and the tutorial. The race HUD and the start and result screens each fill
 * one canvas completely before it goes to the scene. This step must precede the meta step, which
 * looks up the "Complete Panel" directly.
 */
#include "content/kit/Kit.h"
#include "content/kit/SortOrder.h"
#include "content/panels/hints/HintPanels.h"
#include "content/panels/hud/RaceHud.h"
#include "content/panels/result/ResultPanels.h"
#include "content/panels/start/StartPanels.h"
#include "content/panels/tutorial/TutorialPanels.h"
#include "content/scenes/game/GameObjects.h"
#include "engine/scene/SceneBuilder.h"
#include "screens/result/RewardManager.h"

namespace vantorq {
namespace {

void AddRaceHud(SceneBuilder& scene) {
    Node& canvas = kit::MakeCanvas("Race HUD", SortOrder::kRaceHud);
    AddRaceProgressBar(canvas);
    AddDriftProgressBar(canvas);
    AddSpeedometer(canvas);
    AddTopSpeedWidget(canvas);
    AddDriftCanvas(canvas);
    AddNosCanvas(canvas);
    scene.Add(canvas);
}

void AddStartAndResultScreens(SceneBuilder& scene) {
    Node& canvas = kit::MakeCanvas("Start And Result Screens", SortOrder::kStartAndResult);
    AddOtherPlayersPanel(canvas);
    AddTapToStartPanel(canvas);
    AddHeadStartPanel(canvas);
    AddResultBackground(canvas);
    AddCompletePanel(canvas);
    AddFailPanel(canvas);
    // One of the panels above brings the RewardManager, so this has to follow them. The result is
    // dereferenced unchecked, and inactive nodes are searched too.
    scene.Link(canvas.GetInChildren<RewardManager>(Search::IncludeInactive)->UnlockPanel, "Unlock Panel");
    scene.Add(canvas);
}

}  // namespace

void AddScreenObjects(SceneBuilder& scene) {
    AddSkillsButton(scene);
    AddLevelSelectionPanel(scene);
    AddRaceHud(scene);
    AddStartAndResultScreens(scene);
    AddRewardPopUps(scene);
    AddHintBanners(scene);
    AddFocusHighlights(scene);
    AddTutorial(scene);
}

}  // namespace vantorq
