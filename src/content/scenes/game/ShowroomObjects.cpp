/*
 * Adds the showroom with its garage button, new car teaser, car offer and selection panel. It
 * builds on the main HUD and the merge canvas, which it looks up at once, so the frame and merge
 * steps must have run.
 */
#include "content/kit/Kit.h"
#include "content/kit/SortOrder.h"
#include "content/panels/ShownWhile.h"
#include "content/panels/garage/GaragePanels.h"
#include "content/scenes/game/GameObjects.h"
#include "content/templates/garage/Showroom.h"
#include "engine/scene/SceneBuilder.h"
#include "frame/flow/Main.h"
#include "frame/flow/UIManager.h"
#include "merge/hud/MergeUI.h"
#include "meta/showroom/CarLevelManager.h"
#include "meta/showroom/GarageManager.h"

namespace vantorq {

void AddShowroomObjects(SceneBuilder& scene) {
    UIManager& mainHud = *SceneBuilder::Require<UIManager>();
    Node& hud = kit::AddCanvas(*SceneBuilder::Require<MergeUI>()->mergeCanvas, "Garage HUD", SortOrder::kSideHud);
    // The condition reads Main::instance when it is evaluated, not here, and hides the HUD during
    // a challenger run or once the race is ready.
    hud.Add<ShownWhile>([] { return !Main::instance->ChallengerMod && !Main::instance->raceReady; });
    GarageButton& garage = AddGarageButton(hud);
    Label& nextShowroom = AddNewCarTeaser(hud);

    CarLevelManager& carLevel = scene.AddRoot("Car Level").Add<CarLevelManager>();
    carLevel.skillImages = {{SkillType::NOS, kit::Icon("nitro")},
                            {SkillType::Shield, kit::Icon("shield")},
                            {SkillType::Rocket, kit::Icon("rocket")}};
    AddCarOffer(hud, carLevel);
    scene.Add(MakeCarSelectionPanel(garage));

    Node& showroom = scene.Add(MakeShowroom());
    showroom.Get<VantorqGarage::GarageManager>()->newCarText = nextShowroom;

    mainHud.garageManager = showroom;
    // The panel is taken to be the label's direct parent, so wrapping the label in another node
    // would change what is stored here.
    mainHud.newCarPanel = nextShowroom.node().Parent();
}

}  // namespace vantorq
