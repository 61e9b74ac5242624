/*
 * Adds the merge phase: its HUD, camera, item pool, board, held part, offers and the fever mode.
 * The board is built on the HUD, and the fever gets its wind effects through links. Dressing the
 * player's car is put off with Later, since it draws on objects from several steps.
 */
#include "content/panels/merge/MergePanels.h"
#include "content/scenes/game/GameObjects.h"
#include "content/templates/cars/CarEffects.h"
#include "content/templates/merge/BoardTemplate.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/flow/UIManager.h"
#include "merge/board/InventoryManager.h"
#include "merge/car/CarModifier.h"
#include "merge/fever/FeverMode.h"
#include "merge/hud/MergeUI.h"
#include "merge/visuals/ModParticlesManager.h"
#include "race/drive/PlayerController.h"
#include "race/drive/WinParticleController.h"

namespace vantorq {
namespace {

/// The player's car shows its fitted levels on the HUD, and wears the fever's effects.
void DressPlayerCar(MergeUI& hud, FeverMode& fever) {
    // These lookups are dereferenced at once, so the player, with a CarModifier on or below its
    // node, must exist when this runs.
    PlayerController& player = *SceneBuilder::Require<PlayerController>();
    CarModifier& car = *player.node().GetInChildren<CarModifier>();
    AddFeverEffects(fever, car);

    player.statsCanvas = AddStatLabels(*hud.mergeCanvas, car, *SceneBuilder::Require<InventoryManager>());
    // Reads the canvas stored on the line above, so the two cannot change places.
    SceneBuilder::Require<UIManager>()->playerStateCanvas = player.statsCanvas->Get<CanvasGroup>();
}

}  // namespace

void AddMergeObjects(SceneBuilder& scene) {
    auto& hud = *scene.Add(MakeMergeHud()).Get<MergeUI>();
    scene.Link(hud.moneyUI, "Money Display");
    scene.Link(hud.diamondCanvas, "Diamond Canvas");

    scene.Add(MakeMergeCamera());
    scene.Add(MakeItemPool());
    scene.Add(MakeMergeBoard(hud));
    scene.Add(MakeHeldPart());
    scene.Add(MakeFeverOffer());
    scene.Add(MakeUnlockBanner());
    scene.AddRoot("Part Effects").Add<ModParticlesManager>();

    auto& fever = *scene.Add(MakeFever()).Get<FeverMode>();
    scene.Link(fever.wind_regular, "Regular Wind");
    scene.Link(fever.wind_extra, "Extra Wind");
    scene.Link(fever.extraWindFX, "Extra Wind");
    // Both captures are references to components, not to locals, so they still hold after this
    // function has returned.
    scene.Later([&hud, &fever] { DressPlayerCar(hud, fever); });
}

}  // namespace vantorq
