/*
 * Adds the game's data, sound and effects, then the "Main" node with its managers, and the main
 * HUD with its overlays and settings. It is the first step of ComposeGameScene, so objects that
 * later steps make are linked by name or type instead of being passed in.
 */
#include "content/panels/frame/FramePanels.h"
#include "content/scenes/game/GameObjects.h"
#include "content/templates/frame/Managers.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"
#include "frame/ads/ADManager.h"
#include "frame/economy/DiamondManager.h"
#include "frame/economy/MoneyManager.h"
#include "frame/flow/Main.h"
#include "frame/flow/UIManager.h"
#include "frame/settings/GraphicsSettingsManager.h"
#include "screens/hud/RaceProgressBar.h"
#include "screens/result/RewardManager.h"
#include "screens/skills/NosCanvas.h"

namespace vantorq {
namespace {

/// The race's own screens. The merge screen, the side activities and the showroom hand the HUD theirs themselves.
void LinkRaceScreens(SceneBuilder& scene, UIManager& hud) {
    scene.Link(hud.tapToStartPanel, "Tap To Start Panel");
    scene.Link(hud.headStartPanel, "Head Start Panel");
    scene.Link(hud.otherPlayersPanel, "Other Players Panel");
    scene.Link(hud.tapToSkillPanel, "Tap To Skill Panel");
    scene.Link(hud.nosButton, "nos");
    scene.Link(hud.completePanel, "Complete Panel");
    scene.Link(hud.failPanel, "Fail Panel");
    scene.Link(hud.M_Background, "Result Background");
    scene.Link(hud.driftProgressFill, "Drift Progress");
    // These last links give no name, so the field's type alone has to identify the object.
    scene.Link(hud.raceProgressBar);
    scene.Link(hud.rewardManager);
    scene.Link(hud.nosCanvas);
}

}  // namespace

void AddFrameObjects(SceneBuilder& scene) {
    scene.Add(MakeDataHub());
    scene.Add(MakeSoundManager());
    scene.Add(MakeEffects());

    Node& game = scene.AddRoot("Main");
    scene.Link(game.Add<Main>().playerObject, "Player Car");
    game.Add<ADManager>();
    auto& graphics = game.Add<GraphicsSettingsManager>();
    scene.Link(graphics.trafficParent, "Idle Traffic");

    // The HUD must be in the scene by the end of this step, because the meta and showroom steps
    // look up UIManager as soon as they run.
    UIManager& hud = *scene.Add(MakeMainHud()).Get<UIManager>();
    auto& money = game.Add<MoneyManager>();
    AddCurrencyBar(hud, money, game.Add<DiamondManager>());
    scene.Add(MakeHudOverlays(hud));
    // The settings panel takes the graphics manager, which is why that is added further up.
    hud.settingsPanel = MakeSettingsPanel(hud, graphics);
    LinkRaceScreens(scene, hud);
}

}  // namespace vantorq
