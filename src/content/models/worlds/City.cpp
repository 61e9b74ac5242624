#include <array>

#include "content/models/worlds/Props.h"
#include "content/models/worlds/Roadside.h"
#include "content/models/worlds/World.h"

namespace vantorq {
namespace {

using namespace props;

constexpr std::array kPaving{Rgb(0x7ccb5a), Rgb(0x72c253), Rgb(0x86d162)};
constexpr std::array kFacades{Rgb(0xff8f6b), Rgb(0xffd166), Rgb(0x5cc8e8), Rgb(0xf4f1ea),
                              Rgb(0xb79cf2), Rgb(0xf2708f), Rgb(0x63d6b1), Rgb(0x6f9cf0)};
constexpr std::array kAwnings{Rgb(0xf23d4c), Rgb(0x17b978), Rgb(0xff9f1c), Rgb(0x2f7bf5)};
constexpr float kStorey = 4.2f;

void PaintWindow(MeshBuilder& mesh, Rng& rng) {
    rng.Chance(0.3f) ? mesh.Glow(Rgb(0xffeaa0)) : mesh.Paint(Surface{.color = Rgb(0x35639e), .glow = 0.35f});
}

/// A shop with flats above it, its front at the origin.
void TownHouse(MeshBuilder& mesh, Rng& rng) {
    const int storeys = rng.Range(3, 7);
    const Vec3 size{11, storeys * kStorey + 1, rng.Range(12.f, 15.f)};
    const Color facade = rng.Pick(kFacades);
    mesh.At({size.x / 2, 0, 0}, [&] {
        Block(mesh.Paint(facade), {}, size);
        mesh.Paint(kWhite).Box({0, size.y, 0}, {size.x + 0.8f, 0.7f, size.z + 0.8f});
        mesh.Paint(facade.Shaded(0.8f)).Box({1, size.y + 1.3f, 1}, {4, 2, 4});
        OnWalls(mesh, size, [&](float width) {
            Pane(mesh.Glow(Rgb(0xbfeaff)), {0, 1.9f, 0}, {width - 2.5f, 2.4f});
            for (int storey = 1; storey < storeys; ++storey) {
                for (float share : {-0.29f, 0.f, 0.29f}) {
                    PaintWindow(mesh, rng);
                    Pane(mesh, {width * share, (storey + 0.55f) * kStorey, 0}, {width * 0.18f, 2.4f});
                }
            }
        });
    });
    mesh.Paint(rng.Pick(kAwnings)).TaperedBox({-0.8f, 3.7f, 0}, {1.6f, 0.9f, size.z - 2}, {0.1f, 1}, {0.7f, 0});
}

void Tower(MeshBuilder& mesh, Rng& rng) {
    const int bands = rng.Range(6, 12);
    const float width = rng.Range(14.f, 19.f);
    const Vec3 size{width, bands * 6.f + 3, width};
    const Color facade = rng.Pick(kFacades);
    Block(mesh.Paint(facade), {}, size);
    mesh.Paint(facade.Shaded(0.85f)).TaperedBox({0, size.y + 2.5f, 0}, {width * 0.7f, 5, width * 0.7f}, Vec2(0.6f));
    Shaft(mesh.Paint(kWhite), {0, size.y + 5, 0}, 9, 0.4f, 0.1f, 3);
    OnWalls(mesh, size, [&](float wall) {
        for (int band = 1; band < bands; ++band) {
            PaintWindow(mesh, rng);
            Pane(mesh, {0, band * 6.f + 3, 0}, {wall - 3, 3});
        }
    });
}

void Dress(Roadside& road) {
    road.Ground(kPaving);
    road.Rows(1, {10.2f, 10.2f}, [](MeshBuilder& mesh, Rng&) { StreetLamp(mesh, Rgb(0x44506b)); });
    road.Rows(2, {13.6f, 13.6f}, LeafyTree);
    road.Rows(3, {17, 19},
              [](MeshBuilder& mesh, Rng& rng) { rng.Chance(0.85f) ? TownHouse(mesh, rng) : Billboard(mesh, rng); });
    road.Rows(1, {42, 70}, Tower);
}

}  // namespace

const World kCity{.name = "city",
                  .road = {.asphalt = Rgb(0x596178),
                           .kerb = Rgb(0xf0424f),
                           .shoulder = Rgb(0xd9dce6),
                           .barrierColor = Rgb(0xf4f6fb),
                           .barrierAccent = Rgb(0x3d8bf5)},
                  .skyline = {Skyline::Form::Towers, Rgb(0x4f7fd0)},
                  .dress = Dress};

}  // namespace vantorq
