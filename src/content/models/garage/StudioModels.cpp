/*
 * Builds the garage's hall, the soft light laid over it, and the turntable, whose top is at height
 * 0 with the floor below. The helpers fade from the builder's current colour to the one they are
 * given, so Glow has to be set before each of them. Hall and light go through the same panel loop
 * and tube height, which keeps every halo on its tube.
 */
#include "content/models/garage/StudioModels.h"

#include "engine/render/mesh/MeshBuilder.h"

namespace vantorq {
namespace {

constexpr float kFloor = -0.3f;
constexpr float kTableRadius = 3.2f;
constexpr float kHallRadius = 10;
constexpr float kWallHeight = 16;
constexpr int kRoundSides = 48;
/// The back wall is a curve of panels, each this many degrees wide.
constexpr float kPanelDegrees = 9;
constexpr int kPanelsEachSide = 6;
// Half of a panel's share of the circle: 10 x 0.157 / 2 = 0.785.
constexpr float kPanelHalfWidth = kHallRadius * Radians(kPanelDegrees) / 2;
constexpr float kTubeFoot = 0.6f;

constexpr Color kNone = kWhite.WithAlpha(0);
constexpr Color kFloorNear = Rgb(0x2a3578), kFloorFar = Rgb(0x141a45);
constexpr Color kWallLow = Rgb(0x27327a), kWallHigh = Rgb(0x090c26);

/// A level ring whose colour runs from the current one at `from` to `far` at `to`.
void AddBand(MeshBuilder& mesh, float from, float to, float height, Color far) {
    const Vec3 next = AngleAxis(360.f / kRoundSides, kUp) * kForward;
    const Vec3 lift = height * kUp;
    // Swapping the two directions keeps the ring facing the same way when it runs inward.
    const Vec3 first = from < to ? next : kForward, second = from < to ? kForward : next;
    mesh.Around(kUp, kRoundSides, [&] {
        mesh.GradientQuad(first * from + lift, second * from + lift, second * to + lift, first * to + lift, far);
    });
}

/// An upright sheet facing -z whose colour runs from the current one at its foot to `top`.
void AddSheet(MeshBuilder& mesh, Vec3 foot, float halfWidth, float height, Color top) {
    const Vec3 side = halfWidth * kRight, up = height * kUp;
    mesh.GradientQuad(foot + side, foot - side, foot - side + up, foot + side + up, top);
}

void ForEachPanel(MeshBuilder& mesh, const std::function<void(int fromMiddle)>& add) {
    for (int panel = -kPanelsEachSide; panel <= kPanelsEachSide; ++panel) {
        // The turn comes before the step outward, so each panel swings round the hall's axis and
        // its own -z points at the turntable. A small negative z inside `add` therefore lies in
        // front of the wall.
        mesh.At({0, kFloor, 0}, {0, panel * kPanelDegrees, 0},
                [&] { mesh.At(kHallRadius * kForward, [&] { add(std::abs(panel)); }); });
    }
}

/// The tubes rise towards the sides, like the walls of a stage.
float TubeHeight(int fromMiddle) {
    return 2.6f + 0.75f * fromMiddle;
}

void AddHall(MeshBuilder& mesh) {
    mesh.Glow(kFloorNear);
    AddBand(mesh, kTableRadius, 7, kFloor, kFloorFar);
    mesh.Glow(kFloorFar);
    AddBand(mesh, 7, 2 * kHallRadius, kFloor, kFloorFar.Shaded(0.6f));
    ForEachPanel(mesh, [&](int fromMiddle) {
        mesh.Glow(kWallLow.Shaded(fromMiddle % 2 == 0 ? 1 : 0.84f));
        // Flat panels touching a circle of radius 10 need a half width of 0.787 to meet, slightly
        // more than the 0.785 they have. The extra hundredth closes the gaps.
        AddSheet(mesh, {}, kPanelHalfWidth * 1.01f, kWallHeight / 2, kWallHigh);
        mesh.Glow(kWallHigh);
        // Starts in the colour the lower sheet ends with, so no seam shows.
        AddSheet(mesh, kWallHeight / 2 * kUp, kPanelHalfWidth * 1.01f, kWallHeight, kWallHigh);
    });

    // What follows goes into a section of its own, so the lines and tubes can be given another
    // material than the walls.
    mesh.Section(1).Glow(kWhite);
    AddBand(mesh, kTableRadius + 0.22f, kTableRadius + 0.34f, kFloor + 0.03f, kWhite);
    AddBand(mesh, 5.3f, 5.35f, kFloor + 0.03f, kWhite);
    ForEachPanel(mesh, [&](int fromMiddle) {
        AddSheet(mesh, {0, 0.02f, -0.1f}, kPanelHalfWidth, 0.09f, kWhite);
        AddSheet(mesh, {0, kTubeFoot, -0.1f}, 0.06f, TubeHeight(fromMiddle), kWhite);
    });
}

/// Fades out all round an upright line.
void AddHalo(MeshBuilder& mesh, Vec3 foot, float height) {
    constexpr float kReach = 0.5f;
    constexpr int kArcSteps = 3;
    const Vec3 top = foot + height * kUp;
    // Step 0 points right, step 3 straight up and step -3 straight down, so one function serves
    // the caps at both ends.
    const auto out = [](int step) { return AngleAxis(90.f * step / kArcSteps, kForward) * kRight * kReach; };
    mesh.Mirrored([&] {
        mesh.GradientQuad(foot, top, top + out(0), foot + out(0), kNone);
        for (int step = 0; step < kArcSteps; ++step) {
            // The repeated corner makes the quad a triangle, a slice of the round cap that is
            // brightest at the tube's end.
            mesh.GradientQuad(top, top, top + out(step + 1), top + out(step), kNone);
            mesh.GradientQuad(foot, foot, foot + out(-step), foot + out(-step - 1), kNone);
        }
    });
}

void AddGlow(MeshBuilder& mesh) {
    mesh.Glow(kWhite.WithAlpha(0.5f));
    AddBand(mesh, kTableRadius, 5.2f, kFloor + 0.015f, kNone);
    ForEachPanel(mesh, [&](int fromMiddle) {
        mesh.Glow(kWhite.WithAlpha(0.3f));
        // The depths are staggered: wall at 0, this wash at -0.05, halo at -0.07 and tube at -0.1.
        // At equal depth they would flicker through one another.
        AddSheet(mesh, {0, 0, -0.05f}, kPanelHalfWidth, 2.2f, kNone);
        AddHalo(mesh, {0, kTubeFoot, -0.07f}, TubeHeight(fromMiddle));
        // The tube's reflection in the floor.
        mesh.GradientQuad({-0.1f, 0.02f, -0.3f}, {0.1f, 0.02f, -0.3f}, {0.16f, 0.02f, -4}, {-0.16f, 0.02f, -4}, kNone);
    });
}

void AddTurntable(MeshBuilder& mesh) {
    mesh.Smooth().Paint(Rgb(0x39437f)).Lathe({{kTableRadius + 0.1f, kFloor}, {kTableRadius, 0}}, kRoundSides);
    mesh.Glow(Rgb(0xe9f1ff)).Disc({}, kUp, 1.2f, kRoundSides);
    // Begins 0.01 inside the disc, in the disc's own colour, so the join stays hidden.
    AddBand(mesh, 1.19f, kTableRadius - 0.42f, 0, Rgb(0xa3b5e6));
    mesh.Glow(Rgb(0x1b2257));
    AddBand(mesh, kTableRadius - 0.42f, kTableRadius - 0.06f, 0, Rgb(0x2b3577));
    mesh.Glow(kWhite);
    AddBand(mesh, kTableRadius - 0.06f, kTableRadius, 0, kWhite);
    // Marks round the rim let the eye see it turn.
    mesh.Glow(Rgb(0xffd231)).Around(kUp, 16, [&] { mesh.Plane({0, 0.01f, kTableRadius - 0.25f}, {0.45f, 0.12f}); });
}

}  // namespace

MeshPtr StudioHallMesh() {
    return Mesh::Shared("studio hall", AddHall);
}

MeshPtr StudioGlowMesh() {
    return Mesh::Shared("studio glow", AddGlow);
}

MeshPtr TurntableMesh() {
    return Mesh::Shared("turntable", AddTurntable);
}

}  // namespace vantorq
