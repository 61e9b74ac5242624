/*
 * Builds the finish gantry, the bonus rows behind it, the start line and the trigger that detects
 * the finish. Static shapes come from mesh functions passed to Mesh::Shared under a name, while
 * two small components adjust the signs and the banner in each LateUpdate by the main camera's
 * position. The zone is laid out along +z from its own origin. The trigger is a separate node with
 * its own axes, and carries the confetti as a child that starts switched off.
 */
#include "content/templates/race/FinishZone.h"

#include "content/kit/Kit.h"
#include "content/templates/track/FinishBuilding.h"
#include "engine/animation/Ease.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "race/finish/EndSceneManager.h"
#include "race/finish/FinishLineDetector.h"

namespace vantorq {
namespace {

constexpr float kLineZ = 50;
constexpr float kRoadWidth = 16;
constexpr float kPostX = 10;
constexpr float kBannerY = 12.5f;
constexpr float kBannerHeight = 4;
// Must not exceed the number of kRowColors, which AddRow indexes by row.
constexpr int kRowCount = 7;
constexpr float kRowLength = 40;
// Row i starts at 70 + 40 * i, so the last one, i = 6, runs from 310 to 350.
constexpr float kFirstRowZ = 70;
constexpr Color kChequerDark = Rgb(0x1b1f2e);
/// Of paint above the road.
constexpr float kPaintLift = 0.04f;

const std::vector<Color> kRowColors{palette::kGreen, palette::kCyan,   palette::kBlue, palette::kPurple,
                                    palette::kPink,  palette::kOrange, palette::kGold};

/// Level squares, centred on the origin.
void AddChequers(MeshBuilder& mesh, int columns, int rows, float side) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            mesh.Paint(Surface{.color = (row + column) % 2 ? kWhite : kChequerDark, .glow = 0.5f});
            // Dividing by 2.f keeps the half for even counts. Ten columns of side 1.6 have centres
            // from -4.5 * 1.6 = -7.2 to 7.2, and so edges at -8 and 8.
            mesh.Plane({(column - (columns - 1) / 2.f) * side, 0, (row - (rows - 1) / 2.f) * side}, Vec2(side));
        }
    }
}

void AddLine(MeshBuilder& mesh) {
    mesh.At({0, kPaintLift, 0}, [&] { AddChequers(mesh, 10, 4, kRoadWidth / 10); });
}

void AddGantry(MeshBuilder& mesh) {
    AddLine(mesh);
    mesh.Mirrored([&] {
        mesh.Paint(palette::kRed).TaperedBox({kPostX, 7.5f, 0}, {2, 15, 2}, Vec2(0.7f));
        mesh.Paint(kWhite).Box({kPostX, 0.7f, 0}, {2.4f, 1.4f, 2.4f}).Box({kPostX, 5, 0}, {1.9f, 0.8f, 1.9f});
        mesh.Paint(palette::kGold).Sphere({kPostX, 15.7f, 0}, 1);
    });
    // The beam sits at 12.5 + 2 = 14.5, the banner's top edge, towards which RollsUp draws the
    // banner.
    mesh.Paint(kWhite).Box({0, kBannerY + kBannerHeight / 2, 0}, {2 * kPostX, 0.5f, 1.2f});
}

void AddBanner(MeshBuilder& mesh) {
    mesh.Paint(palette::kRed).Box(Vec3(0), {2 * kPostX, kBannerHeight, 0.8f});
    // The chequers are level squares, so a quarter turn stands them up against each face. At 0.42
    // they clear the box, whose faces are at 0.4, and the plate below reaches 0.5 to cover their
    // middle.
    for (float side : {-1.f, 1.f}) {
        mesh.At({0, 0, side * 0.42f}, {side * 90, 0, 0}, [&] { AddChequers(mesh, 16, 3, 1.1f); });
    }
    mesh.Paint(palette::kRed).Box(Vec3(0), {9.4f, 3.4f, 1});
}

void AddRowFloor(MeshBuilder& mesh) {
    mesh.Paint(Surface{.color = kWhite, .glow = 0.4f}).Plane({0, kPaintLift, kRowLength / 2}, {kRoadWidth, kRowLength});
}

void AddRowFrame(MeshBuilder& mesh) {
    // Twice the lift of the floor's paint, so that the two never share a plane and flicker.
    mesh.Glow(kWhite).Plane({0, 2 * kPaintLift, 0.5f}, {kRoadWidth, 1});
    for (float z : {10.f, 18.f, 26.f}) {
        mesh.Mirrored([&] {
            // Half an arrow that points along +z: its inner edge lies 3 further on than its outer
            // one, and the mirrored half completes it.
            mesh.At({0, 2 * kPaintLift, z}, [&] { mesh.Quad({0, 0, 4.5f}, {4, 0, 1.5f}, {4, 0, 0}, {0, 0, 3}); });
        });
    }
}

/// Labels take no fog, so a far one would float in the haze without what it is written on.
class FadesWithDistance : public Component {
    // Needs a Label on the same node. The bounds are given far one first, so alpha falls with
    // distance: 175 gives (220 - 175) / 90 = 0.5.
    void LateUpdate() override {
        constexpr float kGoneBeyond = 220, kWholeWithin = 130;
        const float distance = Distance(node().Position(), Camera::Main()->node().Position());
        node().Get<Label>()->SetAlpha(InverseLerp(kGoneBeyond, kWholeWithin, distance));
    }
};

/// Rolls the banner up as the camera comes near, before it can cover the sky and the player's place.
class RollsUp : public Component {
    void LateUpdate() override {
        constexpr float kGoneWithin = 26, kWholeBeyond = 44, kRolledUp = 0.05f;
        const float ahead = node().Position().z - Camera::Main()->node().Position().z;
        // Only the distance along world z counts. At 35 ahead the fraction is 9 / 18 = 0.5, which
        // OutQuad turns into 0.75.
        const float size = Eased(Ease::OutQuad, InverseLerp(kGoneWithin, kWholeBeyond, ahead));
        node().SetScale({1, std::max(size, kRolledUp), 1});
        // Scaling works about the banner's centre, so the centre has to rise to hold the top edge
        // still. At size 0.75 the banner is 3 high with its centre at 13, and its top remains at
        // 14.5.
        node().SetLocalPosition({0, Lerp(kBannerY + kBannerHeight / 2, kBannerY, size), 0});
    }
};

void AddSign(Node& parent, Vec3 position, float width, const char* text) {
    Canvas& sign = kit::AddWorldCanvas(parent, "Sign", position, {600, 220}, width);
    sign.facesCamera = false;
    kit::AddLabel(sign, kit::Fill(), text, 190).node().Add<FadesWithDistance>();
}

void AddRow(Node& zone, int index) {
    Node& row = zone.AddChild("Row", {0, 0, kFirstRowZ + index * kRowLength});
    row.Add<MeshRenderer>(Mesh::Shared("bonus-row-frame", AddRowFrame));
    row.AddChild("Floor").Add<MeshRenderer>(Mesh::Shared("bonus-row-floor", AddRowFloor));
    // Stands 2 units short of the row's end: the first building is at 70 + 38 = 108, just before
    // the second row at 110.
    row.Attach(MakeFinishBuilding(kRowColors[index])).SetLocalPosition({0, 0, kRowLength - 2});
    AddSign(row, {0, 6.4f, kRowLength - 2}, 10, "");
}

void AddConfettiCannon(Node& parent, float side) {
    Node& cannon = parent.AddChild("Confetti", {side * 7, 1, 25});
    // The sign of the yaw follows the side, so both cannons turn inwards.
    cannon.SetLocalEuler({-50, -side * 12, 0});
    auto& confetti = cannon.Add<ParticleSystem>();
    // Each cannon fires one burst of 90 pieces and then stops.
    confetti.looping = false;
    confetti.bursts = {{.count = 90}};
    confetti.coneAngle = 28;
    confetti.lifetime = {1.5f, 2.5f};
    confetti.speed = {20, 60};
    confetti.drag = 2;
    confetti.gravity = 6;
    confetti.shape = ParticleShape::Square;
    confetti.size = {0.3f, 0.55f};
    confetti.tumbles = true;
    confetti.spin = {-300, 300};
    confetti.colors = kRowColors;
}

}  // namespace

Node& MakeFinishZone() {
    Node& zone = Node::Create("Finish Zone");
    Node& gantry = zone.AddChild("Gantry", {0, 0, kLineZ});
    gantry.Add<MeshRenderer>(Mesh::Shared("finish-gantry", AddGantry));
    Node& banner = gantry.AddChild("Banner", {0, kBannerY, 0});
    banner.Add<MeshRenderer>(Mesh::Shared("finish-banner", AddBanner));
    banner.Add<RollsUp>();
    AddSign(banner, {0, 0, -0.7f}, 8.6f, "FINISH");

    Node& rows = zone.AddChild("Bonus Zone");
    rows.Add<EndSceneManager>().colors = kRowColors;
    for (int i = 0; i < kRowCount; ++i) AddRow(rows, i);
    return zone;
}

Node& MakeStartLine() {
    Node& line = Node::Create("Start Line");
    line.Add<MeshRenderer>(Mesh::Shared("start-line", AddLine));
    return line;
}

Node& MakeFinishLineDetector() {
    Node& line = Node::Create("Finish Line");
    // Parked far below the road until it is moved onto a finish line.
    line.SetPosition({0, -1000, 0});
    // On the road its y axis runs back along it and its z axis down. It is wide and tall enough for any flight or
    // slide.
    line.Add<BoxCollider>(Vec3(400, 2, 1000)).SetTrigger();

    Node& fx = line.AddChild("Finish Effect");
    // Undoes the turn that the line gets on the road, so that in the effect z runs ahead and y up
    // again, as the cannons' positions and angles expect.
    fx.SetLocalRotation(Inverse(FromEuler(90, 180, 0)));
    fx.SetActive(false);
    for (float side : {-1.f, 1.f}) AddConfettiCannon(fx, side);
    line.Add<FinishLineDetector>().fx = fx;
    return line;
}

}  // namespace vantorq
