/*
 * Draws the structures that stand over the road or beside it, each into the builder it is given.
 * Order matters within a function: Paint and Glow hold for the shapes that follow, and a call at
 * the end of a chain often sets the colour for the next line. Signs and stripes are laid a little
 * toward -z, in front of the face behind them. Parts that move against each other, such as the big
 * wheel and its stand, are separate models whose sizes have to agree.
 */
#include "content/models/track/LandmarkModels.h"

#include "content/models/worlds/Props.h"

namespace vantorq {
namespace landmarkModels {
namespace {

using props::Pane;

constexpr Color kSteel = Rgb(0x56627a);
constexpr Color kYellow = Rgb(0xffc21f);
constexpr Color kCharcoal = Rgb(0x272b36);
constexpr float kLegX = 10.3f;
/// Legs reach this far below the road, down to the sea where there is one.
constexpr float kFooting = 9;

void Legs(MeshBuilder& mesh, float height, float thickness) {
    // The box runs from -kFooting up to the height. For 10 its centre is at 0.5 and its length 19,
    // so it spans -9 to 10.
    mesh.Mirrored([&] { mesh.Box({kLegX, (height - kFooting) / 2, 0}, {thickness, height + kFooting, thickness}); });
}

}  // namespace

void Frame(MeshBuilder& mesh) {
    Legs(mesh.Paint(kYellow), kFrameHeight, 1);
    mesh.Box({0, kFrameHeight, 0}, {2 * kLegX + 2, 1.1f, 1.1f}).Paint(kCharcoal);
    // Ten stripes fit: the last starts at 9.5, and its upper right corner, at 9.5 + 0.8 + 1 =
    // 11.3, meets the end of the beam.
    for (float x = -kLegX; x < kLegX; x += 2.2f) {
        const Vec3 foot{x, kFrameHeight - 0.55f, -0.6f}, head = foot + Vec3(0.8f, 1.1f, 0);
        mesh.Quad(head, head + kRight, foot + kRight, foot);
    }
    mesh.Mirrored([&] { mesh.Cylinder({kLegX, kFrameHeight - 4, 0}, {kLegX - 4, kFrameHeight, 0}, 0.3f, 4); });
}

void StartGantry(MeshBuilder& mesh) {
    Legs(mesh.Paint(kWhite), 10, 1.2f);
    mesh.Paint(Rgb(0xff7a1a)).BevelBox({0, 10, 0}, {2 * kLegX + 2.4f, 2.8f, 1.6f}, 0.3f);
    mesh.Paint(kCharcoal).BevelBox({0, 10, -0.7f}, {9.4f, 2.1f, 0.8f}, 0.2f).Glow(Rgb(0x3df07a));
    for (float x : {-3.3f, -1.1f, 1.1f, 3.3f}) mesh.Disc({x, 10, -1.15f}, -kForward, 0.72f);
    mesh.Mirrored([&] {
        for (int i = 0; i < 12; ++i) {
            const int column = i / 2, row = i % 2;
            mesh.Paint((column + row) % 2 == 0 ? kWhite : kCharcoal);
            Pane(mesh, {5.8f + column * 0.9f, 9.55f + row * 0.9f, -0.85f}, Vec2(0.9f));
        }
    });
    mesh.Paint(kWhite).Plane({0, 0.04f, 0}, {16, 1});
}

void StartGrid(MeshBuilder& mesh) {
    mesh.Paint(kYellow);
    // Here box.y is the place along the road, negative behind the start line. The front bar of a
    // box lies 3 ahead of that point.
    for (Vec2 box : {Vec2(0, -24), Vec2(-4, -16), Vec2(4, -16), Vec2(-2.3f, -8), Vec2(2.3f, -8)}) {
        mesh.At({box.x, 0.04f, box.y}, [&] {
            mesh.Plane({0, 0, 3}, {3.4f, 0.3f}).Mirrored([&] { mesh.Plane({1.6f, 0, 1.9f}, {0.2f, 2}); });
        });
    }
}

void TollCanopy(MeshBuilder& mesh) {
    Legs(mesh.Paint(kWhite), 10, 1.1f);
    mesh.Paint(Rgb(0x2f7bf5)).BevelBox({0, 10.4f, 0}, {2 * kLegX + 3, 1.8f, 7}, 0.4f).Glow(Rgb(0x3df07a));
    mesh.Mirrored([&] { mesh.Triangle({3.6f, 10.9f, -3.6f}, {5.4f, 10.9f, -3.6f}, {4.5f, 9.9f, -3.6f}); });
}

void Mall(MeshBuilder& mesh) {
    const Color wall = Rgb(0xff8fb3);
    // The wings leave an opening 18 wide, from -9 to 9, and this block bridges it from 12 up. The
    // wings themselves go down to -9, as the legs do.
    mesh.Paint(wall).Box({0, 15.5f, 5}, {18, 7, 12});
    mesh.Paint(kWhite).Box({0, 19.3f, 5}, {40, 0.9f, 13}).Box({0, 11.9f, -0.6f}, {19, 0.7f, 2});
    mesh.Mirrored([&] {
        mesh.Paint(wall).Box({14, 5, 5}, {10, 28, 12}).Glow(Rgb(0xbfeaff));
        for (float y : {3.f, 9.f, 15.f}) Pane(mesh, {14, y, -1.1f}, {7.5f, 3.6f});
    });
    Pane(mesh.Glow(Rgb(0x7a3df0)), {0, 15.6f, -1.1f}, {14, 4.6f});
    mesh.Glow(Rgb(0xffe14d));
    for (float x : {-4.f, 0.f, 4.f}) mesh.At({x, 15.6f, -1.2f}, {0, 0, 45}, [&] { Pane(mesh, {}, Vec2(2.2f)); });
}

void DoorLeaf(MeshBuilder& mesh) {
    mesh.Paint(kWhite).Box({}, {kLeafWidth - 0.1f, kLeafHeight, 0.25f});
    Pane(mesh.Glow(Rgb(0x8fdcff)), {0, 0, -0.15f}, {kLeafWidth - 0.7f, kLeafHeight - 0.6f});
    mesh.Glow(Rgb(0xe2f7ff)).Quad({0.2f, 2, -0.18f}, {1, 2, -0.18f}, {-0.6f, -2, -0.18f}, {-1.4f, -2, -0.18f});
}

void DoorRibbon(MeshBuilder& mesh) {
    mesh.Paint(Rgb(0xf23a3a)).Box({0, 1.8f, -0.4f}, {17.6f, 0.45f, 0.1f});
}

void Hoop(MeshBuilder& mesh) {
    const Ring arch{{-kLegX, -1, 0}, {-kLegX, 8, 0}, {-6, 13, 0}, {6, 13, 0}, {kLegX, 8, 0}, {kLegX, -1, 0}};
    mesh.Paint(Surface{.color = kWhite, .tint = 0}).Tube(arch, 0.7f, 4);
    mesh.Glow(kWhite).At({0, 0, -0.4f}, {}, {0.94f, 0.95f, 1}, [&] { mesh.Tube(arch, 0.32f, 4); });
}

void Viaduct(MeshBuilder& mesh) {
    mesh.Paint(Rgb(0xd8dde6)).Box({0, kViaductHeight - 0.8f, 0}, {kViaductLength, 1.6f, 5});
    mesh.Mirrored([&] {
        // Five piers a side, from 11.5 to 107.5, the first just outside kLegX. Each spans -10 to
        // 12 and so ends inside the deck, which begins at 11.4.
        for (float x = 11.5f; x < kViaductLength / 2; x += 24) {
            mesh.TaperedBox({x, (kViaductHeight - kFooting) / 2 - 1, 0}, {1.8f, kViaductHeight + kFooting, 3},
                            {1.7f, 1.4f});
        }
    });
    mesh.Paint(Rgb(0x1fb58a)).Box({0, kViaductHeight - 0.6f, 0}, {kViaductLength, 0.6f, 5.2f});
}

void Carriage(MeshBuilder& mesh) {
    const float length = kCarriageLength - 0.6f;
    mesh.Paint(kWhite).BevelBox({0, 2.1f, 0}, {3, 3.2f, length}, 0.5f);
    mesh.Paint(Rgb(0xf23a3a)).Box({0, 1.3f, 0}, {3.08f, 0.6f, length - 1});
    // The underframe has the full kCarriageLength while the body is 0.6 shorter, so carriages set
    // end to end touch at the bottom and show a gap above.
    mesh.Paint(kCharcoal).Box({0, 0.45f, 0}, {2.2f, 0.9f, kCarriageLength}).Glow(Rgb(0x58b8f0));
    for (float z : {-4.2f, -1.4f, 1.4f, 4.2f}) mesh.Box({0, 2.5f, z}, {3.08f, 1, 2});
}

void Press(MeshBuilder& mesh) {
    constexpr float kRamFoot = 5.5f, kRamTop = 7.8f, kStroke = 4.2f;
    mesh.Paint(kSteel).Box({0, -0.4f, 0}, {4.6f, 3.2f, 6.6f}).Box({0, 10.5f, 0}, {4.6f, 2.2f, 6.6f});
    for (float z : {-2.8f, 2.8f}) mesh.Box({0, 5.3f, z}, {1.2f, 8.6f, 0.8f});
    mesh.Paint(Rgb(0xe3e8ee)).Cylinder({0, kRamTop - 0.3f, 0}, {0, 9.5f, 0}, 0.7f);
    mesh.Paint(kYellow).Box({0, kRamFoot + 1.05f, 0}, {4, 2, 4.4f});
    // The stroke moves the points between kRamFoot and kRamTop. That takes the whole ram, 5.55 to
    // 7.55, and the lower end of the rod at 7.5 but not its top at 9.5, so the rod stretches. At
    // full stroke the ram's foot is at 1.35, just above the bed's 1.2. A new shape with corners in
    // that range would move too.
    mesh.BlendShape([](Vec3 point) { return point.y > kRamFoot && point.y < kRamTop ? -kUp * kStroke : Vec3(0); });
}

void Helicopter(MeshBuilder& mesh) {
    mesh.Smooth()
        .Paint(Rgb(0xf23a3a))
        .Ellipsoid({}, {2.8f, 1.6f, 1.5f}, 10)
        .Cone({-2, 0.3f, 0}, {-7, 0.8f, 0}, 0.7f, 0.2f, 6);
    mesh.Paint(Rgb(0x9fdcf7)).Ellipsoid({1.2f, 0.25f, 0}, {1.8f, 1.15f, 1.3f}, 8).Flat();
    mesh.Paint(kWhite).TaperedBox({-6.8f, 1.5f, 0}, {1.1f, 1.7f, 0.15f}, {0.5f, 1}, {-0.5f, 0}).Paint(kCharcoal);
    for (float z : {-1.1f, 1.1f}) mesh.Box({0, -2, z}, {4.4f, 0.16f, 0.16f}).Box({0, -1.5f, z}, {0.16f, 1, 0.16f});
}

void Rotor(MeshBuilder& mesh) {
    mesh.Paint(kCharcoal).Box({}, {11, 0.1f, 0.5f}).Box({}, {0.5f, 0.1f, 11}).Box({0, -0.25f, 0}, Vec3(0.5f));
}

void WheelStand(MeshBuilder& mesh) {
    // The legs stand at z 2, clear of the wheel's plane at 0; the axle in BigWheel runs to 2.6 to
    // meet them.
    mesh.Paint(kWhite).Mirrored([&] { mesh.Cylinder({19, -kFooting, 2}, {0, kWheelHubHeight, 2}, 0.65f, 5); });
}

void BigWheel(MeshBuilder& mesh) {
    mesh.Glow(Rgb(0xff6fa8)).At({}, {90, 0, 0}, [&] { mesh.Torus({}, kWheelRadius, 0.35f, 18, 3); });
    mesh.Glow(Rgb(0xffe14d)).Cylinder({0, 0, -0.8f}, {0, 0, 2.6f}, 1.7f, 8);
    mesh.Paint(kWhite).Around(kForward, 12, [&] { mesh.Cylinder({}, {0, kWheelRadius, 0}, 0.16f, 3); });
}

void Gondola(MeshBuilder& mesh) {
    mesh.Paint(kWhite)
        .Lathe({{0, -3.4f}, {1.3f, -3.2f}, {1.6f, -2.1f}, {0, -2.1f}}, 6)
        .Lathe({{0, -1}, {1.7f, -1}, {0, 0}}, 6);
    // The pole spans -2.2 to -0.8, which buries its ends in the tub and the roof.
    mesh.Box({0, -1.5f, 0}, {0.2f, 1.4f, 0.2f});
}

void SignalLamp(MeshBuilder& mesh) {
    mesh.Glow(Rgb(0xffb81f)).Disc({}, -kForward, 0.42f, 10);
}

}  // namespace landmarkModels

}  // namespace vantorq
