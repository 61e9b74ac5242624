/*
 * Runs small scene behaviours on bare nodes and checks what they leave in positions, directions,
 * line points, materials and colours. A test spawns nodes, adds the behaviour, fills its public
 * fields and then runs frames, or activates the model, to let it act. The fields have to be set
 * before that, since they tell the behaviour what to follow or change.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/ui/Image.h"
#include "frame/behaviours/LineToPin.h"
#include "frame/behaviours/LocalPositionConstraint.h"
#include "frame/behaviours/LookAtCameraEditMode.h"
#include "frame/behaviours/LookAtY.h"
#include "frame/behaviours/MaterialModifier.h"
#include "frame/behaviours/ObjectTracker.h"
#include "frame/widgets/ColorGroup.h"
#include "support/EngineTest.h"

namespace vantorq {
namespace {

using BehavioursTest = EngineTest;

// Positions and directions that come out of rotations are compared by distance, as rounding rules
// out exact equality.
MATCHER_P(IsNear, point, "") {
    return Distance(arg, point) < 1e-4f;
}

// Only y is switched on, so x and z keep the new 7 and 9 while y goes back to the 2 it was spawned
// with.
TEST_F(BehavioursTest, AConstraintPinsOnlyItsOwnAxes) {
    Node& node = Spawn("Pinned", {1, 2, 3});
    node.Add<LocalPositionConstraint>().y = true;
    node.SetPosition({7, 8, 9});
    RunFrames();
    EXPECT_EQ(node.Position(), Vec3(7, 2, 9));
}

// The first frames must run before the car moves, because the offset of (1, 2, 3) is taken then.
// With the car at (10, 10, 10) the marker lands at x 11 and z 13, and ignoreY holds its height at
// 2. The car's turn is copied to the marker's rotation but does not swing the offset round.
TEST_F(BehavioursTest, ATrackerLeavesItsParentAndFollowsAtItsFirstDistance) {
    Node& car = Spawn("Car");
    Node& marker = car.AddChild("Marker", {1, 2, 3});
    auto& tracker = marker.Add<ObjectTracker>();
    tracker.trackedObj = car;
    tracker.ignoreY = tracker.copyRotation = true;
    RunFrames();

    car.SetPosition({10, 10, 10});
    car.SetForward(kRight);
    RunFrames();
    EXPECT_EQ(marker.Parent(), nullptr);
    EXPECT_THAT(marker.Position(), IsNear(Vec3(11, 2, 13)));
    EXPECT_THAT(marker.Forward(), IsNear(kRight));
}

// The camera looks down at the origin from (-5, 5, 0). The label takes that slanted direction
// whole, whereas the sign keeps only its level part, which is kRight.
TEST_F(BehavioursTest, ALabelTakesTheCamerasTiltAndASignStaysUpright) {
    Node& camera = Spawn("Camera", {-5, 5, 0});
    camera.Add<Camera>();
    camera.LookAt({});
    Node& label = Spawn("Label");
    label.Add<LookAtCameraEditMode>();
    Node& sign = Spawn("Sign");
    sign.Add<LookAtY>();
    RunFrames();
    EXPECT_THAT(label.Forward(), IsNear(camera.Forward()));
    EXPECT_THAT(sign.Forward(), IsNear(kRight));
    EXPECT_THAT(sign.Up(), IsNear(kUp));
}

// The line starts at its own node and stops 0.1 under the pin, at a height of 3.9 instead of 4.
TEST_F(BehavioursTest, ALineEndsJustBelowItsPin) {
    Node& node = Spawn("Line", {1, 1, 1});
    const auto& line = node.Add<LineRenderer>();
    node.Add<LineToPin>().pin = Spawn("Pin", {4, 4, 4});
    RunFrames();
    EXPECT_THAT(line.points, testing::ElementsAre(IsNear(Vec3(1)), IsNear(Vec3(4, 3.9f, 4))));
}

TEST_F(BehavioursTest, AModifierSwapsTheMaterialsWhoseNamesBeginAlike) {
    Node& model = Node::Create("Model");
    const auto& renderer = model.AddChild("Body").Add<MeshRenderer>(
        nullptr, std::vector<Material>{{.name = "Paint Red"}, {.name = "Old Paint"}});
    auto& modifier = model.Add<MaterialModifier>();
    modifier.matNameToChange = "Paint";
    modifier.newMaterial = Material{.name = "Chrome"};
    model.SetActive(true);
    // No frame runs after SetActive, so the swap must be complete when it returns. "Old Paint"
    // contains the name but does not begin with it, and stays.
    EXPECT_EQ(renderer.materials[0].name, "Chrome");
    EXPECT_EQ(renderer.materials[1].name, "Old Paint");
}

TEST_F(BehavioursTest, AColourGroupPassesOverWhatIsHidden) {
    Node& button = Spawn("Button");
    auto& group = button.Add<ColorGroup>();
    group.gfx = {button.Add<Image>()};
    group.affectChildren = true;
    const auto& shown = button.AddChild("Shown").Add<Image>();
    const auto& hidden = button.AddChild("Hidden").Add<Image>();
    // Hidden before the colour is set, this image has to keep its white although it is a child of
    // the same button.
    hidden.node().SetActive(false);
    RunFrames();

    group.SetColor(kBlack);
    EXPECT_EQ(shown.color, kBlack);
    EXPECT_EQ(hidden.color, kWhite);
}

}  // namespace
}  // namespace vantorq
