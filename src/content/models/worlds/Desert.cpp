#include <array>

#include "content/models/worlds/Props.h"
#include "content/models/worlds/Roadside.h"
#include "content/models/worlds/World.h"

namespace vantorq {
namespace {

using namespace props;

constexpr std::array kSand{Rgb(0xf7c873), Rgb(0xf3bf66), Rgb(0xfad284)};
constexpr std::array kStrata{Rgb(0xd9693a), Rgb(0xf09452), Rgb(0xc9562f), Rgb(0xe98246)};

void Cactus(MeshBuilder& mesh, Rng& rng) {
    const float height = rng.Range(4.5f, 6.5f);
    Shade(mesh, kSand[1], 1.5f);
    mesh.Paint(Rgb(0x3fae5a).Shaded(rng.Range(0.9f, 1.1f)));
    mesh.Lathe({{0.6f, -0.5f}, {0.6f, height}, {0, height + 0.5f}}, 5);
    for (float side : {-1.f, 1.f}) {
        const float elbow = height * rng.Range(0.35f, 0.6f);
        mesh.Tube({{0, elbow, 0}, {side * 1.5f, elbow + 0.2f, 0}, {side * 1.6f, elbow + 2, 0}}, 0.4f, 4);
    }
}

/// Layers of rock, each narrower than the one below.
void Mesa(MeshBuilder& mesh, Rng& rng, float radius, float height) {
    constexpr std::array<Vec2, 5> kProfile{{{1.35f, -0.1f}, {0.95f, 0.28f}, {0.9f, 0.55f}, {0.8f, 0.8f}, {0.78f, 1}}};
    mesh.At({}, {}, {radius, height * rng.Range(0.7f, 1.2f), radius * rng.Range(0.8f, 1.2f)}, [&] {
        for (size_t i = 0; i < kStrata.size(); ++i) mesh.Paint(kStrata[i]).Lathe({kProfile[i], kProfile[i + 1]}, 7);
        mesh.Paint(kSand[0]).Lathe({kProfile.back(), {0, 1.02f}}, 7);
    });
}

void Dune(MeshBuilder& mesh, Rng& rng) {
    mesh.Paint(rng.Pick(kSand)).Lathe({{11, -1}, {5, 1.8f}, {0, 2.6f}}, 6);
}

void Adobe(MeshBuilder& mesh, Rng&) {
    constexpr Vec3 kSize{7, 4.5f, 9};
    Block(mesh.Paint(Rgb(0xfff0d6)), {}, kSize);
    mesh.Box({1, 5.8f, 1.5f}, {4.5f, 2.6f, 5});
    mesh.Paint(Rgb(0xe8503a)).Box({-4.4f, 3.3f, 0}, {2, 0.25f, 6});
    OnWalls(mesh.Paint(Rgb(0x1fa7b8)), kSize, [&](float) {
        Pane(mesh, {-1.6f, 1.4f, 0}, {1.4f, 2.8f});
        Pane(mesh, {1.5f, 2.3f, 0}, {1.5f, 1.3f});
    });
}

void WaterTower(MeshBuilder& mesh, Rng&) {
    mesh.Paint(Rgb(0x7c4a2d)).Around(kUp, 4, [&] { mesh.Cylinder({2, -1, 2}, {1.3f, 8, 1.3f}, 0.2f, 3); });
    mesh.Paint(Rgb(0xb5703f)).Lathe({{0, 8}, {2.6f, 8}, {2.6f, 12}}, 8);
    mesh.Paint(Rgb(0xd8443a)).Lathe({{3, 12}, {0, 14}}, 8);
}

void Dress(Roadside& road) {
    constexpr std::array kSights{Adobe, WaterTower, Billboard};
    road.Ground(kSand);
    road.Scatter(3, {13, 26}, Cactus);
    road.Scatter(3, {13, 24}, [](MeshBuilder& mesh, Rng& rng) { Rock(mesh, rng, kStrata[0]); }, {0.5f, 1.5f});
    road.Scatter(2, {12.5f, 20}, [](MeshBuilder& mesh, Rng&) {
        Lump(mesh.Paint(Rgb(0xa8b548)), {0, 0.4f, 0}, {1, 0.8f, 1}, 5);
    });
    road.Scatter(1, {28, 45}, Dune);
    road.Scatter(1, {27, 42}, [](MeshBuilder& mesh, Rng& rng) { Mesa(mesh, rng, 4.5f, 17); }, {0.6f, 1.3f});
    road.Scatter(1, {62, 110}, [](MeshBuilder& mesh, Rng& rng) { Mesa(mesh, rng, 21, 36); });
    if (road.rng.Chance(0.6f)) {
        const float x = road.rng.Chance(0.5f) ? -18 : 18;
        road.Place(road.Length() / 2, x, road.rng.Pick(kSights));
    }
}

}  // namespace

const World kDesert{.name = "desert",
                    .road = {.asphalt = Rgb(0x75656c),
                             .edgeLine = Rgb(0xffd23f),
                             .kerb = Rgb(0xf2762e),
                             .shoulder = Rgb(0xe6ac5c),
                             .barrier = RoadStyle::Barrier::Rail,
                             .barrierColor = Rgb(0xe9edf2),
                             .barrierAccent = Rgb(0x8a5a36)},
                    .skyline = {Skyline::Form::Mesas, Rgb(0xd9693a)},
                    .dress = Dress};

}  // namespace vantorq
