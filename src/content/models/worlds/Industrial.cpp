/*
 * Models the roadside of an industrial world: docks, scrapyard, refinery and foundry. Each
 * district in the table names a function that lays out its scenery and one that trims the road
 * edge, and these pass prop functions to the Roadside. Larger props reuse smaller ones, and most
 * draw their paint from the shared cargo colours. Paint, glow and smooth shading are states of the
 * builder that last until changed, so the order of calls inside a prop matters.
 */
#include <array>

#include "content/models/worlds/Props.h"
#include "content/models/worlds/Roadside.h"
#include "content/models/worlds/World.h"

namespace vantorq {
namespace {

using namespace props;

constexpr std::array kYard{Rgb(0x9aa3ad), Rgb(0x909aa6), Rgb(0xa6adb4)};
constexpr std::array kDirt{Rgb(0xb0926c), Rgb(0xa68863), Rgb(0xba9c75)};
constexpr std::array kCargo{Rgb(0xe8483b), Rgb(0x2a86e0), Rgb(0xffb61e), Rgb(0x1fb58a), Rgb(0xf2792b)};
constexpr Color kSteel = Rgb(0x56627a);

void ContainerStack(MeshBuilder& mesh, Rng& rng) {
    for (float x : {-2.5f, 0.8f}) {
        // The column at negative x is a single container, and the one behind it is stacked higher.
        // Levels are 3 apart, and each is shifted a little along z so that the stack looks uneven.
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
    // Flat ends the smooth shading started for the shell, so the steel box below and whatever is
    // built next keep hard edges. The three parts share their rings at height - 3 and height - 1
    // and must be changed together.
    mesh.Paint(Rgb(0xdbe2e8)).Lathe({{5, height - 1}, {3.4f, height + 0.6f}, {0, height + 1.3f}}, 10).Flat();
    mesh.Paint(kSteel).Box({-5.1f, height / 2 - 1, 0}, {0.3f, height, 1});
}

void Chimney(MeshBuilder& mesh, Rng& rng) {
    constexpr int kBands = 5;
    const float band = rng.Range(6.5f, 9.f);
    for (int i = 0; i < kBands; ++i) {
        mesh.Paint(i % 2 == 0 ? Rgb(0xe8483b) : kWhite);
        // Each band starts at the radius where the one below ended: the first narrows from 3 to
        // 2.74, the last ends at 1.7. The first band starts at -1 to sink the foot, which puts the
        // rim at 5 * band - 1.
        Shaft(mesh, {0, i * band - 1, 0}, band, 3 - i * 0.26f, 3 - (i + 1) * 0.26f, 7);
    }
    mesh.Paint(Surface{.color = Rgb(0xf4f4f7), .glow = 0.5f});
    // Drift grows with the square of the puff while height grows evenly, so the smoke bends over
    // as it rises: x is 0.3, about 2.3 and about 5.9. The first puff is centred 2 above the rim.
    for (float puff : {1.f, 1.6f, 2.3f})
        Lump(mesh, {puff * puff * 1.3f - 1, kBands * band + puff * 6 - 5, 0}, Vec3(puff * 2), 5);
}

void Factory(MeshBuilder& mesh, Rng& rng) {
    constexpr std::array kWalls{Rgb(0xc8624a), Rgb(0x5f8fc4), Rgb(0xe3c58f)};
    constexpr Vec3 kSize{14, 10, 18};
    mesh.At({4, 0, 0}, [&] {
        Block(mesh.Paint(rng.Pick(kWalls)), {}, kSize);
        mesh.Paint(kSteel);
        // Three roof pieces, each 6 deep, cover the full depth of 18 and sit on the walls at
        // height 10. Each narrows to a thin ridge pushed 2.9 along z, almost to the piece's edge
        // at 3, which gives a saw-tooth roof.
        for (float z : {-6.f, 0.f, 6.f}) mesh.TaperedBox({0, 11.7f, z}, {kSize.x, 3.4f, 6}, {1, 0.02f}, {0, 2.9f});
        OnWalls(mesh, kSize, [&](float width) {
            // Set inside the callback because the yellow paint of the door comes last and would
            // otherwise colour the windows of the next wall.
            mesh.Glow(Rgb(0xffe9a8));
            // Positions and widths are shares of the wall, so the windows fit both sizes: a width
            // of 14 gives panes of about 3.1 at -4.2, 0 and 4.2.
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
    // The boom is centred at -6 and 30 long, so it reaches -21 on the load side but only 9 on the
    // side of the counterweight.
    mesh.Box({-6, 31, 0}, {30, 1.2f, 1.2f}).TaperedBox({0, 34, 0}, {1.6f, 5, 1.6f}, Vec2(0.1f));
    mesh.Paint(kSteel).Box({7.5f, 29.6f, 0}, {3.5f, 2.4f, 2}).Box({-17, 26.5f, 0}, {0.2f, 8, 0.2f});
    // Containers are 3 high, so this one tops out at 22.5, just where the cable above ends. Move
    // the two together.
    Container(mesh, {-17, 19.5f, 0}, rng.Pick(kCargo));
}

/// Straddles the road, with a load on its hook.
void GantryCrane(MeshBuilder& mesh, Rng& rng) {
    constexpr float kHeight = 27;
    mesh.Paint(Rgb(0x2a86e0)).Box({0, kHeight, 0}, {38, 2.4f, 3}).Mirrored([&] {
        mesh.TaperedBox({13.5f, kHeight / 2 - 1, 0}, {1.4f, kHeight, 6}, {1, 0.4f});
    });
    // The limit of 7 keeps the load well between the legs at 13.5 on either side.
    const float x = rng.Range(-7.f, 7.f);
    mesh.Paint(kWhite)
        .Box({x, kHeight - 1.8f, 0}, {4, 1.6f, 3.6f})
        .Paint(kSteel)
        .Box({x, kHeight - 4, 0}, {0.3f, 3, 0.3f});
    // The base at 18.5 puts the container's top at 21.5, where the hook's cable ends. The quarter
    // turn sets it across the direction it has in a stack.
    mesh.At({x, kHeight - 8.5f, 0}, {0, -90, 0}, [&] { Container(mesh, {}, rng.Pick(kCargo)); });
}

/// Cars pressed flat and piled up.
void WreckStack(MeshBuilder& mesh, Rng& rng) {
    for (int i = 0, count = rng.Range(2, 5); i < count; ++i) {
        const float yaw = rng.Range(-22.f, 22.f);
        // One draw sets both turn and tilt: a yaw of 22 degrees tilts the car by 4.4.
        mesh.At({0, i * 2.f, 0}, {0, yaw, yaw / 5}, [&] {
            mesh.Paint(rng.Pick(kCargo)).Box({0, 0.6f, 0}, {3.4f, 1.2f, 6.6f});
            mesh.Paint(Rgb(0x9fc4dc)).TaperedBox({0, 1.6f, 0}, {3, 0.8f, 3.8f}, Vec2(0.75f)).Paint(Rgb(0x23262e));
            // Wheels are drawn only on the negative x side. They stand 0.08 outside the body,
            // whose side is at -1.7, so that the surfaces don't coincide.
            for (float z : {-2.1f, 2.1f}) mesh.Disc({-1.78f, 0.35f, z}, -kRight, 0.7f, 6);
        });
    }
}

void ScrapHeap(MeshBuilder& mesh, Rng& rng) {
    mesh.Paint(Rgb(0xa8683f).Shaded(rng.Range(0.85f, 1.1f))).Lathe({{10, -1}, {5.5f, 7}, {0, 11}}, 6);
    mesh.Around(kUp, 4, [&] {
        const float share = rng.Value();
        // One share moves a piece along the slope of the heap, from 8 out and 2.5 up to 3 out and
        // 8.5 up, so it stays partly buried at any value. The same share also sets its turn.
        mesh.At({8 - 5 * share, 2.5f + 6 * share, 0}, {share * 300, share * 170, 30}, [&] {
            mesh.Paint(rng.Pick(kCargo)).Box({}, {2, 1.6f, 4.2f});
        });
    });
}

void GasSphere(MeshBuilder& mesh, Rng& rng) {
    Shaft(mesh.Paint(kSteel), {0, -1, 0}, 5, 4, 3.4f, 6);
    mesh.Smooth().Paint(rng.Chance(0.5f) ? Rgb(0xffc21f) : Rgb(0xeef2f5)).Sphere({0, 7.5f, 0}, 5.5f, 9).Flat();
}

void CoolingTower(MeshBuilder& mesh, Rng&) {
    mesh.Smooth().Paint(Rgb(0xdbe2e8)).Lathe({{13, -1}, {8.5f, 17}, {7.6f, 27}}, 9);
    mesh.Paint(Rgb(0xe8483b)).Lathe({{7.6f, 27}, {8.2f, 32}}, 9).Flat();
    Lump(mesh.Paint(Surface{.color = Rgb(0xe6ffc2), .glow = 0.5f}), {2, 37, 0}, {8.5f, 6, 8.5f});
}

void PipeBridge(MeshBuilder& mesh, Rng& rng) {
    for (float z : {0.f, 3.f}) {
        const float top = 19 + z * 0.6f;
        // The second pipe arches 1.8 higher than the first. Their centres are 3 apart and their
        // radius is 0.85, so they don't touch.
        mesh.Paint(rng.Pick(kCargo))
            .Tube({{-13, -1, z}, {-13, top - 3, z}, {-10, top, z}, {10, top, z}, {13, top - 3, z}, {13, -1, z}}, 0.85f,
                  5);
    }
}

/// A vat of molten metal.
void Crucible(MeshBuilder& mesh, Rng&) {
    mesh.Paint(Rgb(0x59506b)).Lathe({{3, -1}, {4.6f, 4}}, 7).Glow(Rgb(0xff7a1a)).Lathe({{4.6f, 4}, {4.2f, 5}}, 7);
    mesh.Glow(Rgb(0xffd84d)).Lathe({{4.2f, 5}, {1.2f, 6}, {0, 10.5f}}, 7);
}

void Drums(MeshBuilder& mesh, Rng& rng) {
    for (float z : {-0.8f, 0.8f}) {
        mesh.Paint(rng.Pick(kCargo)).At({0, 0, z}, [&] { mesh.Lathe({{0.65f, 0}, {0.65f, 1.8f}, {0, 1.8f}}, 7); });
    }
}

// Gives StreetLamp the prop signature with a fixed colour.
void Lamp(MeshBuilder& mesh, Rng&) {
    StreetLamp(mesh, Rgb(0xffb61e));
}

// Two bands form the visible side and top of the pipe, joined along the edge at 12.5 across and
// 2.3 up. The supports are 1.5 wide around 12.8 and 2.7 high, so they enclose it like clamps.
void AddPipeline(Roadside& road, Color paint) {
    road.Band({12.2f, 1.6f}, {12.5f, 2.3f}, paint, paint, 12);
    road.Band({12.5f, 2.3f}, {13.1f, 2.3f}, paint, paint, 12);
    road.Rows(2, {12.8f, 12.8f}, [](MeshBuilder& mesh, Rng&) { Block(mesh.Paint(kSteel), {}, {1.5f, 2.7f, 0.5f}); });
}

void DressDocks(Roadside& road) {
    road.Ground(kYard);
    road.Rows(1, {10.4f, 10.4f}, Lamp);
    road.Rows(3, {20, 21}, ContainerStack);
    road.Rows(1, {34, 50}, Crane);
    road.Scatter(1, {62, 95}, Shed, {1.5f, 2.2f});
    if (road.IsOneIn(4)) road.Span(GantryCrane);
}

void DressScrapyard(Roadside& road) {
    road.Ground(kDirt);
    road.Rows(2, {15, 17}, WreckStack);
    road.Scatter(2, {28, 36}, ScrapHeap, {0.9f, 1.4f});
    road.Rows(1, {38, 55}, [](MeshBuilder& mesh, Rng& rng) { rng.Chance(0.5f) ? Crane(mesh, rng) : Shed(mesh, rng); });
}

void DressRefinery(Roadside& road) {
    road.Ground(kYard);
    AddPipeline(road, Rgb(0x2fb8a6));
    road.Rows(3, {20, 23},
              [](MeshBuilder& mesh, Rng& rng) { rng.Chance(0.6f) ? Tank(mesh, rng) : GasSphere(mesh, rng); });
    road.Rows(1, {42, 60}, CoolingTower);
    if (road.IsOneIn(3)) road.Span(PipeBridge);
}

void DressFoundry(Roadside& road) {
    road.Ground(kYard);
    AddPipeline(road, Rgb(0xf2792b));
    road.Rows(1, {10.4f, 10.4f}, Lamp);
    road.Rows(2, {19, 21},
              [](MeshBuilder& mesh, Rng& rng) { rng.Chance(0.7f) ? Factory(mesh, rng) : Crucible(mesh, rng); });
    road.Rows(1, {34, 52}, Chimney);
}

void TrimYard(Roadside& road) {
    road.DeckRows(3, 10.6f, Drums);
}

void TrimWetYard(Roadside& road) {
    TrimYard(road);
    road.Stains(3, 1.4f, Rgb(0x76869f));
}

// Only the foundry sets lamplit; the others keep the default.
constexpr District kDistricts[]{
    {"docks",
     {.asphalt = Rgb(0x566074),
      .edgeLine = Rgb(0xffd23f),
      .kerb = Rgb(0x2a86e0),
      .shoulder = Rgb(0xb9bfc7),
      .barrierColor = Rgb(0xf4f6fb),
      .barrierAccent = Rgb(0xe8483b)},
     DressDocks,
     TrimYard},
    {"scrapyard",
     {.asphalt = Rgb(0x596073),
      .kerb = Rgb(0xf2792b),
      .shoulder = Rgb(0xb09474),
      .barrier = RoadStyle::Barrier::Rail,
      .barrierColor = Rgb(0xc8624a),
      .barrierAccent = Rgb(0x56627a)},
     DressScrapyard,
     TrimWetYard},
    {"refinery",
     {.asphalt = Rgb(0x555a72),
      .edgeLine = Rgb(0xffd23f),
      .kerb = Rgb(0x39404f),
      .shoulder = Rgb(0xb9bfc7),
      .barrierColor = Rgb(0xffc21f),
      .barrierAccent = Rgb(0x39404f)},
     DressRefinery,
     TrimYard},
    {"foundry",
     {.asphalt = Rgb(0x4d5566),
      .lamplit = Rgb(0xb8936a),
      .edgeLine = Rgb(0xffd23f),
      .kerb = Rgb(0xff7a1a),
      .shoulder = Rgb(0xb9bfc7),
      .barrierColor = Rgb(0xffc21f),
      .barrierAccent = Rgb(0x39404f)},
     DressFoundry,
     TrimYard},
};

}  // namespace

const World kIndustrial{
    .name = "industrial", .skyline = {Skyline::Form::Stacks, Rgb(0x5d6888)}, .districts = kDistricts};

}  // namespace vantorq
