#include <array>

#include "content/models/worlds/Props.h"
#include "content/models/worlds/Roadside.h"
#include "content/models/worlds/World.h"

namespace vantorq {
namespace {

using namespace props;

constexpr std::array kGrass{Rgb(0x74cf4b), Rgb(0x68c445), Rgb(0x84d755)};
constexpr std::array kCrops{Rgb(0xf7d046), Rgb(0xb58cf0), Rgb(0x49b04a), Rgb(0xf2a93b), Rgb(0xf26b7a)};

void Fir(MeshBuilder& mesh, Rng& rng) {
    Shaft(mesh.Paint(Rgb(0x7c4f2f)), {0, -0.5f, 0}, 2.2f, 0.4f, 0.4f, 3);
    mesh.Paint(Rgb(0x1f9159).Shaded(rng.Range(0.9f, 1.15f)));
    Shaft(mesh, {0, 1.5f, 0}, 5, 2.6f, 0, 6);
    Shaft(mesh, {0, 4.2f, 0}, 5, 1.9f, 0, 6);
}

/// Rows of one crop, each a low ridge along the road.
void Field(MeshBuilder& mesh, Rng& rng) {
    const Color crop = rng.Pick(kCrops);
    for (int row = 0; row < 6; ++row) {
        mesh.Paint(crop.Shaded(row % 2 == 0 ? 1 : 0.9f))
            .TaperedBox({row * 2.8f - 4, 0, 0}, {2.4f, 2.4f, 21}, {0.4f, 0.97f});
    }
}

void Barn(MeshBuilder& mesh, Rng&) {
    constexpr Vec3 kSize{9, 6, 12};
    Block(mesh.Paint(Rgb(0xdc3f3a)), {}, kSize);
    Roof(mesh, {0, 6, 0}, {9, 3.6f, 12});
    mesh.Paint(Rgb(0xf3f0e8)).Mirrored([&] {
        mesh.At({2.6f, 7.8f, 0}, {0, 0, -38.6f}, [&] { mesh.Box({}, {6.8f, 0.35f, 13}); });
    });
    OnWalls(mesh, kSize, [&](float) {
        Pane(mesh.Paint(kWhite), {0, 2.3f, 0}, {4.6f, 4.6f});
        mesh.Paint(Rgb(0xa52b2b));
        for (float x : {-1.05f, 1.05f}) Pane(mesh, {x, 2.2f, -0.08f}, {1.7f, 4});
    });
    mesh.Paint(Rgb(0xcfd8e0)).At({2, 0, 9}, [&] {
        mesh.Lathe({{2.4f, -1}, {2.4f, 12}, {1.6f, 13.5f}, {0, 14.2f}}, 8);
    });
}

void Cottage(MeshBuilder& mesh, Rng& rng) {
    constexpr Vec3 kSize{7, 4.2f, 9};
    Block(mesh.Paint(Rgb(0xfff4dc)), {}, kSize);
    Roof(mesh.Paint(rng.Chance(0.5f) ? Rgb(0xe8703a) : Rgb(0x4a7fd6)), {0, 4.2f, 0}, {8.4f, 3.4f, 10});
    mesh.Paint(Rgb(0xb5523a)).Box({1.5f, 7, 2}, {1, 2.6f, 1});
    OnWalls(mesh.Glow(Rgb(0x8fd3f5)), kSize, [&](float width) {
        for (float share : {-0.24f, 0.24f}) Pane(mesh, {width * share, 2.4f, 0}, {1.5f, 1.6f});
    });
}

void Windmill(MeshBuilder& mesh, Rng& rng) {
    Shaft(mesh.Paint(Rgb(0xfff4dc)), {0, -1, 0}, 13, 3.4f, 2.1f, 7);
    mesh.Paint(Rgb(0xc9463a)).Lathe({{2.6f, 12}, {0, 15.5f}}, 7);
    mesh.Paint(Rgb(0xb9824e)).At({0, 12, -2.8f}, {0, 0, rng.Range(0.f, 90.f)}, [&] {
        mesh.Around(kForward, 4, [&] { mesh.TaperedBox({0, 4, 0}, {0.7f, 8, 0.2f}, {2.8f, 1}); });
    });
}

void Pasture(MeshBuilder& mesh, Rng& rng) {
    for (float z : {-7.f, -1.f, 6.f}) {
        const float x = rng.Range(-4.f, 4.f);
        mesh.At({x, 0, z}, {0, rng.Range(0.f, 360.f), 0}, [&] {
            Lump(mesh.Paint(kWhite), {0, 1.3f, 0}, {1, 0.9f, 1.4f}, 5);
            mesh.Paint(Rgb(0x3a3542)).Box({0, 1.7f, 1.4f}, Vec3(0.7f)).Box({0, 0.3f, 0}, {0.7f, 0.9f, 1.3f});
        });
    }
}

void Hill(MeshBuilder& mesh, Rng& rng) {
    mesh.Paint(rng.Pick(kGrass).Shaded(0.92f)).Lathe({{34, -3}, {24, 9}, {11, 17}, {0, 19}}, 8);
}

void Dress(Roadside& road) {
    static constexpr std::array kPlots{Field, Field, Field, Barn, Cottage, Windmill, Pasture};
    road.Ground(kGrass);
    road.Scatter(2, {13, 15}, LeafyTree);
    road.Rows(2, {22, 23}, [](MeshBuilder& mesh, Rng& rng) { rng.Pick(kPlots)(mesh, rng); });
    road.Scatter(4, {36, 56}, Fir, {1.1f, 1.9f});
    road.Scatter(2, {36, 50}, LeafyTree, {1.3f, 2});
    road.Scatter(1, {85, 130}, Hill, {0.9f, 1.5f});
}

}  // namespace

const World kRural{.name = "rural",
                   .road = {.asphalt = Rgb(0x6b7080),
                            .kerb = Rgb(0x2fa85a),
                            .shoulder = Rgb(0xd8b877),
                            .barrier = RoadStyle::Barrier::Rail,
                            .barrierColor = Rgb(0xc98f55),
                            .barrierAccent = Rgb(0x8a5a36)},
                   .skyline = {Skyline::Form::Hills, Rgb(0x3a9a7a)},
                   .dress = Dress};

}  // namespace vantorq
