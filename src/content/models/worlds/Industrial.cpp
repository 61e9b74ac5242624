#include <array>

#include "content/models/worlds/Props.h"
#include "content/models/worlds/Roadside.h"
#include "content/models/worlds/World.h"

namespace vantorq {
namespace {

using namespace props;

constexpr std::array kYard{Rgb(0x9aa3ad), Rgb(0x909aa6), Rgb(0xa6adb4)};
constexpr std::array kCargo{Rgb(0xe8483b), Rgb(0x2a86e0), Rgb(0xffb61e), Rgb(0x1fb58a), Rgb(0xf2792b)};
constexpr Color kSteel = Rgb(0x56627a);

void ContainerStack(MeshBuilder& mesh, Rng& rng) {
    for (float x : {-2.5f, 0.8f}) {
        const int height = x > 0 ? rng.Range(2, 4) : 1;
        for (int i = 0; i < height; ++i) {
            const float z = rng.Range(-0.8f, 0.8f);
            Container(mesh, {x, i * 3.f, z}, rng.Pick(kCargo));
        }
    }
}

void Tank(MeshBuilder& mesh, Rng& rng) {
    const float height = rng.Range(8.f, 13.f);
    mesh.Smooth().Paint(Rgb(0xeef2f5)).Lathe({{5, -1}, {5, height - 3}}, 10);
    mesh.Paint(rng.Pick(kCargo)).Lathe({{5, height - 3}, {5, height - 1}}, 10);
    mesh.Paint(Rgb(0xdbe2e8)).Lathe({{5, height - 1}, {3.4f, height + 0.6f}, {0, height + 1.3f}}, 10).Flat();
    mesh.Paint(kSteel).Box({-5.1f, height / 2 - 1, 0}, {0.3f, height, 1});
}

void Chimney(MeshBuilder& mesh, Rng& rng) {
    constexpr int kBands = 5;
    const float band = rng.Range(6.5f, 9.f);
    for (int i = 0; i < kBands; ++i) {
        mesh.Paint(i % 2 == 0 ? Rgb(0xe8483b) : kWhite);
        Shaft(mesh, {0, i * band - 1, 0}, band, 3 - i * 0.26f, 3 - (i + 1) * 0.26f, 7);
    }
    mesh.Paint(Surface{.color = Rgb(0xf4f4f7), .glow = 0.5f});
    for (float puff : {1.f, 1.6f, 2.3f})
        Lump(mesh, {puff * puff * 1.3f - 1, kBands * band + puff * 6 - 5, 0}, Vec3(puff * 2), 5);
}

void Factory(MeshBuilder& mesh, Rng& rng) {
    constexpr std::array kWalls{Rgb(0xc8624a), Rgb(0x5f8fc4), Rgb(0xe3c58f)};
    constexpr Vec3 kSize{14, 10, 18};
    mesh.At({4, 0, 0}, [&] {
        Block(mesh.Paint(rng.Pick(kWalls)), {}, kSize);
        mesh.Paint(kSteel);
        for (float z : {-6.f, 0.f, 6.f}) mesh.TaperedBox({0, 11.7f, z}, {kSize.x, 3.4f, 6}, {1, 0.02f}, {0, 2.9f});
        OnWalls(mesh, kSize, [&](float width) {
            mesh.Glow(Rgb(0xffe9a8));
            for (float share : {-0.3f, 0.f, 0.3f}) Pane(mesh, {width * share, 7.3f, 0}, {width * 0.22f, 2.2f});
            Pane(mesh.Paint(Rgb(0xffc21f)), {0, 2.3f, 0}, {5.6f, 4.6f});
        });
    });
}

/// A hall for the distance.
void Shed(MeshBuilder& mesh, Rng& rng) {
    Block(mesh.Paint(rng.Pick(kCargo).Shaded(0.85f)), {}, {14, 9, 20});
    Roof(mesh.Paint(Rgb(0xdbe2e8)), {0, 9, 0}, {15, 3.5f, 21});
}

void Crane(MeshBuilder& mesh, Rng& rng) {
    Block(mesh.Paint(Rgb(0xffb61e)), {}, {1.6f, 32, 1.6f});
    mesh.Box({-6, 31, 0}, {30, 1.2f, 1.2f}).TaperedBox({0, 34, 0}, {1.6f, 5, 1.6f}, Vec2(0.1f));
    mesh.Paint(kSteel).Box({7.5f, 29.6f, 0}, {3.5f, 2.4f, 2}).Box({-17, 26.5f, 0}, {0.2f, 8, 0.2f});
    Container(mesh, {-17, 19.5f, 0}, rng.Pick(kCargo));
}

void AddPipeline(Roadside& road) {
    const Color paint = Rgb(0x2fb8a6);
    road.Band({12.2f, 1.6f}, {12.5f, 2.3f}, paint, paint, 12);
    road.Band({12.5f, 2.3f}, {13.1f, 2.3f}, paint, paint, 12);
    road.Band({13.1f, 2.3f}, {13.4f, 1.6f}, paint, paint, 12);
    road.Rows(3, {12.8f, 12.8f}, [](MeshBuilder& mesh, Rng&) { Block(mesh.Paint(kSteel), {}, {1.5f, 2.7f, 0.5f}); });
}

void Dress(Roadside& road) {
    static constexpr std::array kPlots{ContainerStack, Tank, Factory, ContainerStack, Tank};
    road.Ground(kYard);
    AddPipeline(road);
    road.Rows(1, {10.4f, 10.4f}, [](MeshBuilder& mesh, Rng&) { StreetLamp(mesh, Rgb(0xffb61e)); });
    road.Rows(3, {20, 22}, [](MeshBuilder& mesh, Rng& rng) { rng.Pick(kPlots)(mesh, rng); });
    road.Rows(1, {36, 58},
              [](MeshBuilder& mesh, Rng& rng) { rng.Chance(0.65f) ? Chimney(mesh, rng) : Crane(mesh, rng); });
    road.Scatter(1, {62, 95}, Shed, {1.5f, 2.2f});
}

}  // namespace

const World kIndustrial{.name = "industrial",
                        .road = {.asphalt = Rgb(0x4d5566),
                                 .edgeLine = Rgb(0xffd23f),
                                 .kerb = Rgb(0x39404f),
                                 .shoulder = Rgb(0xb9bfc7),
                                 .barrierColor = Rgb(0xffc21f),
                                 .barrierAccent = Rgb(0x39404f)},
                        .skyline = {Skyline::Form::Stacks, Rgb(0x5d6888)},
                        .dress = Dress};

}  // namespace vantorq
