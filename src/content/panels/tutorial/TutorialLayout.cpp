/*
 * Builds the tutorial's canvas for the game scene and a barer one for the car shop. Both go
 * through AddManager, which puts a TutorialManager and its pointing hand on a node inside the
 * canvas. The game's version then fills in the manager's speed, arrows, two text plates and
 * tunnel, and hands the finished canvas to the scene last.
 */
#include "content/kit/Kit.h"
#include "content/kit/SortOrder.h"
#include "content/panels/ShownWhile.h"
#include "content/panels/tutorial/TutorialPanels.h"
#include "content/templates/tutorial/Tunnel.h"
#include "engine/scene/SceneBuilder.h"
#include "screens/tutorial/HandAnimator.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/TutorialTunnel.h"

namespace vantorq {
namespace {

using namespace kit;

TutorialManager& AddManager(Node& canvas) {
    Node& host = AddGroup(canvas, "Tutorial");
    auto& tutorial = host.Add<TutorialManager>();
    // AddPointingHand also hangs a reward hand on the host's parent, so the host must already sit
    // under the canvas here.
    tutorial.handAnimator = AddPointingHand(host);
    return tutorial;
}

Node& AddRaceHint(Parent parent, Placement at, std::string text) {
    Image& plate = AddBox(parent, at, palette::kInk.WithAlpha(0.85f), 44);
    AddLabel(plate, Fill(36, 10, 36, 10), std::move(text), 50);
    PopInWhenShown(plate);
    // The plate starts hidden, and its pop-in waits until something shows it.
    plate.node().SetActive(false);
    return plate.node();
}

Node& AddArrows(Parent parent) {
    Node& arrows = AddGroup(parent, "Arrows", Bottom(0, 310, 760, 120));
    // One picture serves both sides: quarter turns in opposite directions make the two copies
    // point opposite ways.
    AddIcon(arrows, Left(0, 0, 120, 120), "arrow").node().SetLocalEuler({0, 0, 90});
    AddIcon(arrows, Right(0, 0, 120, 120), "arrow").node().SetLocalEuler({0, 0, -90});
    Pulse(arrows);
    arrows.SetActive(false);
    return arrows;
}

}  // namespace

void AddTutorial(SceneBuilder& scene) {
    Node& canvas = MakeCanvas("Tutorial Canvas", SortOrder::kTutorialHand);
    canvas.Add<ShownWhile>([] { return !IsShowroomOpen(); });
    TutorialManager& tutorial = AddManager(canvas);
    tutorial.handSpeed = 5;
    tutorial.arrows = AddArrows(tutorial);
    tutorial.swerveTutorialText =
        AddRaceHint(tutorial, Bottom(0, 40, 500, 140), "HOLD AND DRAG\nTO <color=#ffd231>STEER</color>");
    tutorial.driftTutorialText =
        AddRaceHint(tutorial, Top(0, 135, 640, 76), "<color=#ff62b8>DRIFT</color> TO FILL THE BAR");
    tutorial.useTunnel = true;
    tutorial.tunnel = scene.Add(MakeTunnel()).Get<TutorialTunnel>();
    scene.Link(tutorial.WheelButton, "buy");
    scene.Add(canvas);
}

void AddCarShopTutorial(SceneBuilder& scene) {
    Node& canvas = MakeCanvas("Tutorial Canvas", SortOrder::kTutorialHand);
    AddManager(canvas);
    scene.Add(canvas);
}

}  // namespace vantorq
