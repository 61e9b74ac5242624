#include <array>

#include "content/models/worlds/Props.h"
#include "content/models/worlds/Roadside.h"
#include "content/models/worlds/World.h"

namespace vantorq {
namespace {

using namespace props;

constexpr float kSeaLevel = -3;
constexpr std::array kWater{Rgb(0x17b4e6), Rgb(0x14ade2), Rgb(0x1dbbea)};
constexpr std::array kBright{Rgb(0xf2484b), Rgb(0xffc21f), Rgb(0xff7fb0), Rgb(0x7a5cf0), Rgb(0xff8a2b)};
constexpr Color kBridgeRed = Rgb(0xf04e3e);

void Ripple(MeshBuilder& mesh, Rng&) {
    mesh.Paint(Rgb(0xc9f4ff)).Quad({-2.6f, 0.08f, 0}, {0, 0.08f, 0.6f}, {2.6f, 0.08f, 0}, {0, 0.08f, -0.6f});
}

void Hull(MeshBuilder& mesh, Color color) {
    mesh.Paint(color).At({0, 0.5f, 0}, {90, 0, 0}, [&] {
        mesh.Extrude({{-1.6f, -4}, {-1.8f, 1.5f}, {0, 5.5f}, {1.8f, 1.5f}, {1.6f, -4}}, 1.6f);
    });
}

void Sailboat(MeshBuilder& mesh, Rng& rng) {
    Hull(mesh, kWhite);
    Shaft(mesh.Paint(Rgb(0x8a5a36)), {0, 1, 0.6f}, 11, 0.16f, 0.1f, 3);
    mesh.At({}, {0, -70, 0}, [&] {
        mesh.Paint(rng.Pick(kBright)).Extrude({{0.4f, 2.2f}, {0.4f, 11.8f}, {-4.6f, 2.2f}}, 0.1f);
        mesh.Paint(kWhite).Extrude({{0.9f, 2}, {4.6f, 2}, {0.9f, 10}}, 0.1f);
    });
}

void Tug(MeshBuilder& mesh, Rng& rng) {
    Hull(mesh, rng.Pick(kBright));
    mesh.Paint(kWhite).Box({0, 2.4f, 0}, {2.4f, 2.2f, 3.4f});
    mesh.Paint(Rgb(0x2d5d9a)).Box({0, 2.8f, 0.2f}, {2.5f, 0.7f, 3.2f});
    mesh.Paint(Rgb(0x39404f)).Cylinder({0, 3.5f, -0.7f}, {0, 5.2f, -0.7f}, 0.5f, 5);
}

void Buoy(MeshBuilder& mesh, Rng& rng) {
    mesh.Paint(rng.Pick(kBright)).Lathe({{1, 0}, {0.9f, 0.6f}, {0.35f, 0.8f}, {0, 3}}, 5);
}

void Lighthouse(MeshBuilder& mesh) {
    for (int i = 0; i < 4; ++i) {
        Shaft(mesh.Paint(i % 2 == 0 ? kWhite : kBridgeRed), {0, 2 + i * 4.5f, 0}, 4.5f, 2.8f - i * 0.28f,
              2.52f - i * 0.28f, 7);
    }
    Shaft(mesh.Glow(Rgb(0xffe680)), {0, 20, 0}, 2.2f, 1.4f, 1.4f, 7);
    mesh.Paint(Rgb(0x39404f)).Lathe({{0, 22.2f}, {2.2f, 22.2f}, {0, 24.2f}}, 7);
}

void Island(MeshBuilder& mesh, Rng& rng) {
    mesh.Paint(Rgb(0x6fe3ea)).Disc({0, 0.05f, 0}, kUp, 15, 9);
    mesh.Paint(Rgb(0xfbe3a1)).Lathe({{11.5f, 0}, {7.5f, 1.6f}}, 9);
    mesh.Paint(Rgb(0x62cc55)).Lathe({{7.5f, 1.6f}, {4, 3}, {0, 3.4f}}, 9);
    if (rng.Chance(0.25f)) return Lighthouse(mesh);
    mesh.Around(kUp, 3, [&] { mesh.At({3.2f, 2.4f, 0}, [&] { Palm(mesh, rng); }); });
}

/// A pier under the deck and a mast above it, from which stays fan out along the road.
void Pylon(MeshBuilder& mesh, Rng&) {
    constexpr float kTop = 17;
    mesh.Paint(Rgb(0xe3e8ee)).Box({0, -9, 0}, {3.4f, 17.8f, 4});
    mesh.Paint(kBridgeRed).TaperedBox({0, kTop / 2, 0}, {1.2f, kTop, 1.6f}, Vec2(0.55f));
    mesh.Paint(kWhite);
    for (float z : {-22.f, -12.f, 12.f, 22.f}) mesh.Cylinder({0, kTop - 1, 0}, {0, 0, z}, 0.1f, 3);
    mesh.Glow(Rgb(0xfff3bd)).Box({0, kTop + 0.3f, 0}, Vec3(0.7f));
}

/// A potted palm between two lamps.
void Promenade(MeshBuilder& mesh, Rng& rng) {
    Shaft(mesh.Paint(rng.Pick(kBright)), {}, 0.9f, 0.6f, 0.85f, 6);
    Palm(mesh, rng);
    for (float z : {-16.f, 16.f}) mesh.At({0, 0, z}, [&] { StreetLamp(mesh, kWhite); });
}

void Dress(Roadside& road) {
    road.Ground(kWater);
    const auto deckSight = road.rng.Chance(0.45f) ? Pylon : Promenade;
    for (float x : {-10.6f, 10.6f}) road.PlaceOnDeck(road.Length() / 2, x, deckSight);
    road.Scatter(10, {15, 80}, Ripple, {0.7f, 1.8f});
    road.Scatter(1, {15, 19}, Buoy);
    road.Scatter(1, {21, 30},
                 [](MeshBuilder& mesh, Rng& rng) { rng.Chance(0.65f) ? Sailboat(mesh, rng) : Tug(mesh, rng); });
    road.Scatter(1, {42, 70},
                 [](MeshBuilder& mesh, Rng& rng) { rng.Chance(0.7f) ? Island(mesh, rng) : Sailboat(mesh, rng); },
                 {1, 1.5f});
}

}  // namespace

const World kOcean{.name = "ocean",
                   .road = {.asphalt = Rgb(0x66738c),
                            .kerb = Rgb(0x1c8fe8),
                            .shoulder = Rgb(0xeef2f6),
                            .barrier = RoadStyle::Barrier::Rail,
                            .barrierColor = kBridgeRed,
                            .barrierAccent = kWhite},
                   .skyline = {Skyline::Form::Islands, Rgb(0x2f9c9a)},
                   .seaLevel = kSeaLevel,
                   .dress = Dress};

}  // namespace vantorq
