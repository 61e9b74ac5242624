/*
 * Builds the meshes of the power-ups, of the boosters and of the effects that go with them, and
 * gives each power-up its colour. The mesh functions hand Mesh::Shared a name and a builder; the
 * names differ, and a new model needs one of its own. Bottle and rocket serve twice, as a pickup
 * and, scaled down, on a booster, so a change to either shows in both. Long shapes are drawn along
 * y and laid along z by kLyingDown.
 */
#include "content/models/race/PowerUpModels.h"

#include "engine/render/mesh/MeshBuilder.h"

namespace vantorq {
namespace {

constexpr Color kSteel = Rgb(0xd5dde8);
constexpr Color kGunmetal = Rgb(0x39404f);
constexpr Color kNitroBlue = Rgb(0x2196ff);
constexpr Color kRocketRed = Rgb(0xff4040);
constexpr Color kShieldGreen = Rgb(0x35e08a);
constexpr Color kWingGold = Rgb(0xffc526);
/// Turns what was built along +y to lie along +z.
constexpr Vec3 kLyingDown{90, 0, 0};

/// Bright on its shaded side too, so that it reads from far away.
Surface Vivid(Color color) {
    return {.color = color, .gloss = 0.5f, .glow = 0.35f};
}

/// Upright and 2 tall.
void AddBottle(MeshBuilder& mesh) {
    mesh.Smooth().Paint(Vivid(kNitroBlue));
    mesh.Lathe({{0, -1}, {0.4f, -1}, {0.48f, -0.88f}, {0.48f, 0.35f}, {0.36f, 0.62f}, {0.16f, 0.75f}}, 10);
    // The label stands 0.02 out from the bottle, on the stretch from -0.88 to 0.35 where the side
    // is straight.
    mesh.Paint(Vivid(kWhite)).Lathe({{0.5f, -0.55f}, {0.5f, 0.15f}}, 10);
    mesh.Paint(Vivid(kSteel)).Cylinder({0, 0.72f, 0}, {0, 0.95f, 0}, 0.15f, 6);
    // Flat ends the smoothing begun above, so that what the caller adds next keeps its hard edges.
    mesh.Paint(Vivid(kRocketRed)).Cylinder({0, 0.95f, 0}, {0, 1.05f, 0}, 0.27f, 6).Flat();
}

void AddNitro(MeshBuilder& mesh) {
    mesh.At({}, {0, 0, -18}, Vec3(1.15f), [&] {
        AddBottle(mesh);
        // The bolt runs right through the bottle: 1.04 deep, it reaches 0.52 to either side, just
        // past the label's 0.5, and so shows on the front and the back.
        mesh.Glow(Rgb(0xff9a1f))
            .Extrude(
                {{0.14f, 0.22f}, {-0.2f, -0.24f}, {-0.02f, -0.24f}, {-0.12f, -0.62f}, {0.2f, -0.12f}, {0.03f, -0.12f}},
                1.04f);
    });
}

void AddRocket(MeshBuilder& mesh) {
    mesh.At({}, kLyingDown, [&] {
        mesh.Smooth().Paint(Vivid(kWhite)).Lathe({{0.24f, -0.9f}, {0.38f, -0.4f}, {0.38f, 0.45f}}, 10);
        mesh.Paint(Vivid(kRocketRed)).Lathe({{0.38f, 0.45f}, {0.27f, 0.85f}, {0, 1.25f}}, 10);
        mesh.Paint(kGunmetal).Lathe({{0, -1}, {0.3f, -1.1f}, {0.22f, -0.88f}}, 8).Flat();
        mesh.Paint(Vivid(kRocketRed)).Around(kUp, 4, [&] {
            mesh.Extrude({{0.25f, -0.85f}, {0.75f, -1.15f}, {0.75f, -0.7f}, {0.35f, -0.2f}}, 0.08f);
        });
    });
}

void AddShield(MeshBuilder& mesh) {
    const std::vector<Vec2> outline{{0, 1.1f},   {0.45f, 0.88f},   {0.92f, 0.85f},  {0.88f, -0.1f},  {0.55f, -0.72f},
                                    {0, -1.15f}, {-0.55f, -0.72f}, {-0.88f, -0.1f}, {-0.92f, 0.85f}, {-0.45f, 0.88f}};
    mesh.Paint(Vivid(kWhite)).Extrude(outline, 0.26f);
    // Each layer is smaller in outline but thicker than the last, 0.26, 0.38 and 0.46, so it
    // stands out on both faces. The scale leaves z at 1 to keep that thickness.
    mesh.Paint(Vivid(kShieldGreen)).At({}, {}, {0.8f, 0.8f, 1}, [&] { mesh.Extrude(outline, 0.38f); });
    mesh.Glow(kWhite).Extrude({{0, 0.55f}, {0.36f, 0.05f}, {0, -0.5f}, {-0.36f, 0.05f}}, 0.46f);
}

void AddWingBadge(MeshBuilder& mesh) {
    // The halves stop 0.2 short of the middle; the gold ball, 0.5 in radius, covers their roots
    // and the gap.
    mesh.Paint(Vivid(kWhite)).Mirrored([&] {
        mesh.Extrude({{0.2f, -0.3f},
                      {0.8f, -0.45f},
                      {0.72f, -0.15f},
                      {1.2f, -0.1f},
                      {1.02f, 0.18f},
                      {1.45f, 0.38f},
                      {1.55f, 0.85f},
                      {0.6f, 0.55f},
                      {0.2f, 0.25f}},
                     0.16f);
    });
    mesh.Smooth().Paint(Vivid(kWingGold)).Ellipsoid({}, {0.5f, 0.5f, 0.3f}, 10);
}

}  // namespace

Color PowerUpColor(CollectibleType type) {
    switch (type) {
        case CollectibleType::NOS: return kNitroBlue;
        case CollectibleType::Rocket: return kRocketRed;
        case CollectibleType::Shield: return kShieldGreen;
        case CollectibleType::Wing: return kWingGold;
        case CollectibleType::None: break;
    }
    // None ends up here. With no default case above, a compiler can warn when a new type is left
    // out.
    return kWhite;
}

MeshPtr PowerUpMesh(CollectibleType type) {
    switch (type) {
        case CollectibleType::NOS: return Mesh::Shared("pickup-nitro", AddNitro);
        case CollectibleType::Rocket: return Mesh::Shared("pickup-rocket", AddRocket);
        case CollectibleType::Shield: return Mesh::Shared("pickup-shield", AddShield);
        case CollectibleType::Wing: return Mesh::Shared("pickup-wing", AddWingBadge);
        case CollectibleType::None: break;
    }
    // None has no model, so a caller must be ready for a null pointer.
    return nullptr;
}

MeshPtr PickupPadMesh() {
    return Mesh::Shared("pickup-pad", [](MeshBuilder& mesh) {
        mesh.Glow(kWhite).Lathe({{1.9f, 0.02f}, {1.8f, 0.14f}, {1.45f, 0.05f}}, 14);
    });
}

MeshPtr WingMesh() {
    return Mesh::Shared("car-wing", [](MeshBuilder& mesh) {
        // Inside this block y is fore and aft: the point {2.1, -0.35} ends up at x 2.1, z -0.35.
        // The upright tip and the jet are placed outside it, in final coordinates.
        mesh.At({}, kLyingDown, [&] {
            mesh.Paint(kWhite, 0.5f).Extrude({{0, 0.8f}, {2.1f, -0.35f}, {2.1f, -0.95f}, {0, -0.6f}}, 0.1f);
            mesh.Paint(kWingGold, 0.5f).Extrude({{2.1f, -0.35f}, {2.7f, -0.8f}, {2.7f, -1.1f}, {2.1f, -0.95f}}, 0.1f);
        });
        mesh.TaperedBox({2.68f, 0.25f, -0.95f}, {0.07f, 0.55f, 0.45f}, {1, 0.5f}, {0, -0.2f});
        mesh.Smooth().Paint(kGunmetal, 0.5f).Cone(kJetNozzle, kJetNozzle + kForward * 1.3f, 0.22f, 0.3f);
        mesh.Glow(Rgb(0x7fe6ff)).Disc(kJetNozzle - kForward * 0.01f, -kForward, 0.17f, 8);
    });
}

MeshPtr ShieldBubbleMesh() {
    return Mesh::Shared("shield-bubble", [](MeshBuilder& mesh) { mesh.Glow(kWhite).Sphere({}, 1, 14); });
}

MeshPtr GuideArrowMesh() {
    return Mesh::Shared("guide-arrow", [](MeshBuilder& mesh) {
        mesh.Paint(Vivid(kWingGold)).At({}, kLyingDown, [&] {
            mesh.Extrude({{0, 1.3f}, {1, 0.1f}, {0.4f, 0.1f}, {0.4f, -1}, {-0.4f, -1}, {-0.4f, 0.1f}, {-1, 0.1f}},
                         0.3f);
        });
    });
}

MeshPtr NosBaseMesh() {
    return Mesh::Shared("booster-nitro", [](MeshBuilder& mesh) {
        mesh.Paint(kGunmetal).Box({0, 0.06f, 0}, {1, 0.12f, 0.6f});
        // Scaled by 0.48, a bottle is 0.24 in radius at its label. With its centre at 0.32 it
        // sinks 0.04 into the base, whose top is at 0.12.
        mesh.Mirrored([&] { mesh.At({0.26f, 0.32f, 0}, kLyingDown, Vec3(0.48f), [&] { AddBottle(mesh); }); });
    });
}

MeshPtr RocketBaseMesh() {
    return Mesh::Shared("booster-rockets", [](MeshBuilder& mesh) {
        mesh.Paint(kGunmetal).TaperedBox({0, 0.1f, 0}, {1.2f, 0.2f, 0.7f}, {0.9f, 0.7f});
        // The -12 lifts the noses, and the 45 turns the fins onto the diagonals, where they reach
        // about 0.24 sideways instead of 0.34.
        for (float x : {-0.42f, 0.f, 0.42f})
            mesh.At({x, 0.38f, 0}, {-12, 0, 45}, Vec3(0.45f), [&] { AddRocket(mesh); });
    });
}

MeshPtr SpeedBoosterMesh() {
    return Mesh::Shared("booster-turbine", [](MeshBuilder& mesh) {
        mesh.Paint(kGunmetal).Box({0, 0.1f, 0}, {0.3f, 0.2f, 0.5f});
        mesh.At({0, 0.42f, 0}, kLyingDown, [&] {
            mesh.Smooth().Paint(kSteel, 0.8f).Lathe({{0.2f, -0.45f}, {0.32f, -0.62f}, {0.25f, -0.3f}}, 10);
            mesh.Paint(Rgb(0xff8a1f), 0.7f).Lathe({{0.25f, -0.3f}, {0.34f, 0}, {0.3f, 0.35f}, {0, 0.6f}}, 10);
            // At -0.5 the inside of the nozzle is about 0.235 in radius, so a disc of 0.24 meets
            // the wall and closes it.
            mesh.Glow(Rgb(0x7fe6ff)).Disc({0, -0.5f, 0}, -kUp, 0.24f, 10);
        });
    });
}

}  // namespace vantorq
