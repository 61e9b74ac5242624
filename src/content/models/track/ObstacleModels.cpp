/*
 * Builds the obstacles, traps and pads that lie on the road out of simple solids. Markings sit a
 * few hundredths in front of the body, or above it on the flat pads, so that the surfaces don't
 * flicker. Machines that move come in separate parts, the moving one built about its pivot, for a
 * caller to place and turn. Lathe profiles in different colours share their end points and number
 * of sides, which keeps the seams shut.
 */
#include "content/models/track/ObstacleModels.h"

#include "content/models/worlds/Props.h"

namespace vantorq {
namespace obstacleModels {
namespace {

constexpr Color kSignalRed = Rgb(0xf23a3a);
constexpr Color kSignalYellow = Rgb(0xffc61a);
constexpr Color kIron = Rgb(0x39404f);

/// A board of slanted stripes.
void Stripes(MeshBuilder& mesh, Vec3 center, Vec3 size, int count, Color stripe, Color ground) {
    mesh.Paint(ground).Box(center, size).Paint(stripe);
    // Each stripe is one step wide and leans one step, and 2 * count + 1 steps leave half a step
    // free at either end. A barrier board of 4.4 with 3 stripes has steps of 0.63, so the first
    // foot starts 0.31 from the edge and the last head stops 0.31 short of the other.
    const float step = size.x / (2 * count + 1);
    for (int i = 0; i < count; ++i) {
        const Vec3 foot = center + Vec3(-size.x / 2 + (2 * i + 0.5f) * step, -size.y / 2, -size.z / 2 - 0.03f);
        const Vec3 head = foot + Vec3(step, size.y, 0);
        mesh.Quad(head, head + kRight * step, foot + kRight * step, foot);
    }
}

void Wheels(MeshBuilder& mesh, float x, float radius, float halfTrack) {
    for (float side : {-1.f, 1.f}) {
        // The hub's height equals the radius, so a wheel touches the ground whatever its size. The
        // cap lies at 1.1 times half the width, 0.025 outside the tyre.
        const Vec3 hub{x, radius, side * halfTrack}, out = kForward * (side * 0.25f);
        mesh.Paint(Rgb(0x23262e)).Cylinder(hub - out, hub + out, radius, 10);
        mesh.Paint(kSignalYellow).Disc(hub + out * 1.1f, kForward * side, radius / 2, 8);
    }
}

/// Arrows up a slope that rises by `rise` over the pad's length.
void Arrows(MeshBuilder& mesh, float rise, Color color) {
    mesh.Glow(color);
    // Gives a point 0.12 above the slope: with a rise of 1.3, z 0.4 is at a height of 0.19. A rise
    // of 0 makes it level, as BoostPad needs.
    const auto on = [&](float x, float z) { return Vec3(x, 0.12f + rise * z / kPadLength, z); };
    for (float z : {0.4f, 2.4f, 4.4f}) {
        mesh.Mirrored([&] { mesh.Quad(on(0, z + 1.2f), on(0, z + 2.2f), on(1.7f, z + 1), on(1.7f, z)); });
    }
}

MeshBuilder& Untinted(MeshBuilder& mesh, Color color) {
    return mesh.Paint(Surface{.color = color, .tint = 0});
}

}  // namespace

void Cone(MeshBuilder& mesh) {
    const Color orange = Rgb(0xff7a1a);
    mesh.Paint(orange).Box({0, 0.06f, 0}, {1, 0.12f, 1}).Lathe({{0.42f, 0.1f}, {0.3f, 0.55f}}, 7);
    mesh.Paint(kWhite).Lathe({{0.3f, 0.55f}, {0.21f, 0.9f}}, 7);
    mesh.Paint(orange).Lathe({{0.21f, 0.9f}, {0.09f, 1.35f}, {0, 1.35f}}, 7);
}

void Barrier(MeshBuilder& mesh) {
    Stripes(mesh, {0, 1.45f, 0}, {4.4f, 0.75f, 0.3f}, 3, kSignalRed, kWhite);
    Stripes(mesh, {0, 0.6f, 0}, {4.4f, 0.55f, 0.3f}, 3, kSignalRed, kWhite);
    mesh.Mirrored([&] {
        mesh.Paint(kIron).TaperedBox({1.8f, 0.95f, 0.3f}, {0.3f, 1.9f, 1.1f}, {1, 0.25f});
        mesh.Glow(Rgb(0xffb81f)).Sphere({1.8f, 2.1f, 0.2f}, 0.27f, 6);
    });
}

void Barrels(MeshBuilder& mesh) {
    for (Vec3 foot : {Vec3(-1.3f, 0, 0.2f), Vec3(0, 0, -0.3f), Vec3(1.3f, 0, 0.2f)}) {
        const Color paint = foot.x == 0 ? kSignalRed : Rgb(0x2a86e0);
        mesh.Smooth().At(foot, [&] {
            mesh.Paint(paint).Lathe({{0.65f, 0}, {0.68f, 0.7f}}).Paint(kWhite).Lathe({{0.68f, 0.7f}, {0.68f, 1.15f}});
            mesh.Paint(paint).Lathe({{0.68f, 1.15f}, {0.65f, 1.85f}, {0, 1.85f}});
        });
    }
}

void Boulder(MeshBuilder& mesh) {
    mesh.Paint(Rgb(0xe8874a)).At({-0.3f, 1.25f, 0}, {20, 10, 24}, [&] { mesh.Ellipsoid({}, {1.7f, 1.4f, 1.4f}, 7); });
    props::Lump(mesh.Paint(Rgb(0xf7b06b)), {1.3f, 0.6f, -0.5f}, {0.9f, 0.8f, 0.9f}, 5);
    props::Lump(mesh.Paint(Rgb(0xc9562f)), {-1.4f, 0.35f, -0.9f}, {0.6f, 0.5f, 0.6f}, 5);
}

void HayBales(MeshBuilder& mesh) {
    mesh.Mirrored([&] {
        // Radius 1 about {1, 1}: a bale rests on the road and touches its mirror image at x 0.
        mesh.Paint(Rgb(0xf2c53d)).Cylinder({1, 1, -0.8f}, {1, 1, 0.8f}, 1, 10);
        mesh.Paint(Rgb(0xd9a52b)).Disc({1, 1, -0.83f}, -kForward, 0.65f, 10);
        mesh.Paint(Rgb(0xf7d865)).Disc({1, 1, -0.86f}, -kForward, 0.35f, 8);
    });
}

void Container(MeshBuilder& mesh) {
    // The props:: is needed: a bare Container would find this function, which takes a mesh alone.
    mesh.At({}, {0, -90, 0}, Vec3(0.8f), [&] { props::Container(mesh, {}, Rgb(0xf2792b)); });
}

void Crate(MeshBuilder& mesh) {
    mesh.Paint(Rgb(0xc98a45)).Box({0, 0.75f, 0}, Vec3(1.5f));
    props::Pane(mesh.Paint(Rgb(0xeab56c)), {0, 0.75f, -0.77f}, Vec2(1.1f));
    mesh.Paint(Rgb(0xc98a45)).At({0, 0.75f, -0.79f}, {0, 0, 45}, [&] { props::Pane(mesh, {}, {1.6f, 0.22f}); });
}

void Post(MeshBuilder& mesh) {
    mesh.Paint(kIron).Cylinder({}, {0, 3.4f, 0}, 0.14f, 6).Box({0, 4, 0}, {0.7f, 1.7f, 0.5f});
    mesh.Glow(kSignalRed).Disc({0, 4.5f, -0.27f}, -kForward, 0.2f, 8);
    mesh.Glow(kSignalYellow).Disc({0, 4, -0.27f}, -kForward, 0.2f, 8);
    mesh.Glow(Rgb(0x3df07a)).Disc({0, 3.5f, -0.27f}, -kForward, 0.2f, 8);
}

void Forklift(MeshBuilder& mesh) {
    mesh.Paint(kSignalYellow)
        .BevelBox({-0.5f, 0.95f, 0}, {2.6f, 1.1f, 1.6f}, 0.2f)
        .Box({-0.3f, 2.8f, 0}, {1.7f, 0.15f, 1.6f});
    mesh.Paint(kIron).Box({0.85f, 1.7f, 0}, {0.2f, 3.1f, 1.2f}).Box({1.45f, 0.5f, 0}, {1.2f, 0.12f, 1.2f});
    for (float z : {-0.7f, 0.7f}) mesh.Box({-1.05f, 2.1f, z}, {0.14f, 1.3f, 0.14f});
    // The top of the forks is at 0.5 + 0.06 = 0.56, where the crate stands. Scaled to 1.08 wide,
    // it begins at x 0.96, just clear of the mast's 0.95.
    mesh.At({1.5f, 0.56f, 0}, {}, Vec3(0.72f), [&] { Crate(mesh); });
    Wheels(mesh, -1.2f, 0.45f, 0.75f);
    Wheels(mesh, 0.3f, 0.45f, 0.75f);
}

void Tractor(MeshBuilder& mesh) {
    mesh.Paint(kSignalRed).BevelBox({0.4f, 1.25f, 0}, {3.2f, 1, 1.2f}, 0.2f).Box({-0.8f, 3, 0}, {1.7f, 0.18f, 1.5f});
    mesh.Paint(Rgb(0x9fdcf7)).TaperedBox({-0.8f, 2.3f, 0}, {1.5f, 1.25f, 1.2f}, Vec2(0.9f));
    mesh.Paint(kIron).Cylinder({1.2f, 1.7f, 0}, {1.2f, 2.8f, 0}, 0.11f, 5);
    Wheels(mesh, -1, 1, 0.85f);
    Wheels(mesh, 1.35f, 0.58f, 0.75f);
}

void TrapBed(MeshBuilder& mesh) {
    mesh.Paint(kSignalRed).Plane({0, 0.05f, 0}, {6.2f, 5}).Paint(kIron).Plane({0, 0.08f, 0}, {5.4f, 3.2f});
    mesh.Mirrored([&] { Stripes(mesh, {2.85f, 0.9f, 0}, {0.6f, 1.8f, 1.4f}, 1, kIron, kSignalYellow); });
}

void TrapRoller(MeshBuilder& mesh) {
    mesh.Paint(kSignalRed).Cylinder({-2.6f, 0, 0}, {2.6f, 0, 0}, 0.5f, 8).Paint(Rgb(0xe9eef5));
    for (float x : {-2.f, -1.f, 0.f, 1.f, 2.f}) {
        // Four spikes are 90 apart, so a ring turned by 45 falls between them and one turned by 90
        // looks the same: neighbouring rings are staggered.
        mesh.At({x, 0, 0}, {x * 45, 0, 0}, [&] {
            mesh.Around(kRight, 4, [&] { mesh.Cone({0, 0.4f, 0}, {0, 1.2f, 0}, 0.26f, 0, 4); });
        });
    }
}

void TollBooth(MeshBuilder& mesh) {
    Stripes(mesh, {0, 0.55f, 0}, {2, 1.1f, 3}, 2, kIron, kSignalYellow);
    mesh.Paint(Rgb(0x9fdcf7)).Box({0, 1.9f, 0}, {1.7f, 1.6f, 2.4f});
    mesh.Paint(Rgb(0x2f7bf5)).BevelBox({0, 2.9f, 0}, {2.3f, 0.45f, 3.1f}, 0.12f);
}

void TollArm(MeshBuilder& mesh) {
    Stripes(mesh, {3.2f, 0, 0}, {6.4f, 0.36f, 0.16f}, 4, kSignalRed, kWhite);
}

void TurbineBlade(MeshBuilder& mesh) {
    constexpr float kTip = 2;
    // The white part widens from 0.7 by 2.4 to 1.68, the width at which the red tip starts. Change
    // one and the other must follow.
    mesh.Paint(kWhite).TaperedBox({0, (kBladeLength - kTip) / 2, 0}, {0.7f, kBladeLength - kTip, 0.5f}, {2.4f, 1});
    mesh.Paint(kSignalRed).TaperedBox({0, kBladeLength - kTip / 2, 0}, {1.68f, kTip, 0.5f}, {0.6f, 1});
}

void TurbineHub(MeshBuilder& mesh) {
    mesh.Paint(kIron).Cylinder({0, 0, -0.3f}, {0, 0, 1.2f}, 1.15f, 12).Smooth().Paint(kSignalRed, 0.6f);
    // The turn sends +y to -z, so the nose points at the cars. It starts at 0.3, flush with the
    // drum's front at z -0.3.
    mesh.At({}, {-90, 0, 0}, [&] { mesh.Lathe({{0.9f, 0.3f}, {0.65f, 0.95f}, {0, 1.4f}}); });
}

void WreckingBall(MeshBuilder& mesh) {
    mesh.Paint(kIron).Cylinder({}, {0, 0, kChainLength}, 0.13f, 5);
    mesh.Smooth().Paint(kSignalRed, 0.6f).Sphere({0, 0, kChainLength}, kBallRadius, 12);
}

void Ramp(MeshBuilder& mesh) {
    constexpr float kRise = 1.3f;
    const auto wedge = [&](float x, float width, float rise) {
        // The top is shrunk to a hundredth of the length and pushed to the far end, which makes a
        // wedge that climbs from nothing at z 0 to its full rise at kPadLength.
        mesh.TaperedBox({x, rise / 2, kPadLength / 2}, {width, rise, kPadLength}, {1, 0.01f}, {0, kPadLength / 2});
    };
    Untinted(mesh, Rgb(0xff7a1a));
    wedge(0, kPadWidth, kRise);
    // The side rails rise 0.35 more over the same length, so they start level with the slope and
    // stand out further toward its end.
    Untinted(mesh, kWhite).Mirrored([&] { wedge(kPadWidth / 2, 0.35f, kRise + 0.35f); });
    Arrows(mesh, kRise, Rgb(0xffe14d));
}

void BoostPad(MeshBuilder& mesh) {
    Untinted(mesh, Rgb(0x1747c9)).Plane({0, 0.06f, kPadLength / 2}, {kPadWidth, kPadLength});
    Arrows(mesh, 0, Rgb(0x3fe0ff));
}

void SpringPad(MeshBuilder& mesh) {
    // The pad is round about its own axis; moving it by its radius of 2.3 puts the near edge at
    // the origin, where the other pads begin.
    mesh.At({0, 0, kPadWidth / 2}, [&] {
        Untinted(mesh, Rgb(0x7a3df0)).Lathe({{kPadWidth / 2, 0}, {2, 0.3f}, {1.5f, 0.3f}}, 14);
        mesh.Glow(Rgb(0xff6fd0)).Lathe({{1.5f, 0.3f}, {0.8f, 0.4f}}, 14);
        Untinted(mesh, kWhite).Lathe({{0.8f, 0.4f}, {0, 0.45f}}, 14);
    });
}

}  // namespace obstacleModels

}  // namespace vantorq
