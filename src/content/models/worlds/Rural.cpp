/*
 * Defines the rural world: its models, and four districts that each pair a road style with a
 * function that dresses the land and one that adds roadside trim. The road code calls these with a
 * Roadside, which places the models and passes them its random numbers. Each dressing lays the
 * ground first, then works with distance: small things by the shoulder, buildings or crops behind,
 * larger trees further out, and in the end the hills. Models with a front go through Rows, which
 * keeps them square to the road, while Scatter turns them at random.
 */
#include <array>

#include "content/models/worlds/Props.h"
#include "content/models/worlds/Roadside.h"
#include "content/models/worlds/World.h"

namespace vantorq {
namespace {

using namespace props;

// The ground palettes also tint the hills. Some entries are used by index, kMoss[0] and
// kStubble[1], so their order matters.
constexpr std::array kGrass{Rgb(0x74cf4b), Rgb(0x68c445), Rgb(0x84d755)};
constexpr std::array kMoss{Rgb(0x4aa84f), Rgb(0x419c4a), Rgb(0x55b356)};
constexpr std::array kStubble{Rgb(0xd9c24e), Rgb(0xe6bd4a), Rgb(0xc4c24f)};
constexpr std::array kCrops{Rgb(0xf7d046), Rgb(0xb58cf0), Rgb(0x49b04a), Rgb(0xf2a93b), Rgb(0xf26b7a)};

void Fir(MeshBuilder& mesh, Rng& rng) {
    Shaft(mesh.Paint(Rgb(0x7c4f2f)), {0, -0.5f, 0}, 2.2f, 0.4f, 0.4f, 3);
    mesh.Paint(Rgb(0x1f9159).Shaded(rng.Range(0.9f, 1.15f)));
    // The lower cone ends at 6.5 and the upper starts at 4.2, so its open foot is hidden inside
    // the lower one.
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
    // Not repainted, so the gable ends keep the red of the walls.
    Roof(mesh, {0, 6, 0}, {9, 3.6f, 12});
    mesh.Paint(Rgb(0xf3f0e8)).Mirrored([&] {
        // White boards over the roof, mirrored for the other slope. The angle follows the roof: a
        // rise of 3.6 over half the width, 4.5, is about 38.6 degrees, so a change to either size
        // needs a new angle.
        mesh.At({2.6f, 7.8f, 0}, {0, 0, -38.6f}, [&] { mesh.Box({}, {6.8f, 0.35f, 13}); });
    });
    OnWalls(mesh, kSize, [&](float) {
        Pane(mesh.Paint(kWhite), {0, 2.3f, 0}, {4.6f, 4.6f});
        mesh.Paint(Rgb(0xa52b2b));
        // The door leaves lie 0.08 in front of the white pane, which shows around and between them
        // as a frame.
        for (float x : {-1.05f, 1.05f}) Pane(mesh, {x, 2.2f, -0.08f}, {1.7f, 4});
    });
    // The silo reaches from z = 6.6 to 11.4, just past the barn's end wall at 6.
    mesh.Paint(Rgb(0xcfd8e0)).At({2, 0, 9}, [&] {
        mesh.Lathe({{2.4f, -1}, {2.4f, 12}, {1.6f, 13.5f}, {0, 14.2f}}, 8);
    });
}

void Cottage(MeshBuilder& mesh, Rng& rng) {
    constexpr Vec3 kSize{7, 4.2f, 9};
    Block(mesh.Paint(Rgb(0xfff4dc)), {}, kSize);
    Roof(mesh.Paint(rng.Chance(0.5f) ? Rgb(0xe8703a) : Rgb(0x4a7fd6)), {0, 4.2f, 0}, {8.4f, 3.4f, 10});
    // The chimney starts at 5.7, under the slope of the roof, so no gap shows at its foot.
    mesh.Paint(Rgb(0xb5523a)).Box({1.5f, 7, 2}, {1, 2.6f, 1});
    OnWalls(mesh.Glow(Rgb(0x8fd3f5)), kSize, [&](float width) {
        // Placed by share of the wall: 1.68 from the middle on the ends, 2.16 on the longer side.
        for (float share : {-0.24f, 0.24f}) Pane(mesh, {width * share, 2.4f, 0}, {1.5f, 1.6f});
    });
}

void Windmill(MeshBuilder& mesh, Rng& rng) {
    Shaft(mesh.Paint(Rgb(0xfff4dc)), {0, -1, 0}, 13, 3.4f, 2.1f, 7);
    mesh.Paint(Rgb(0xc9463a)).Lathe({{2.6f, 12}, {0, 15.5f}}, 7);
    // Four sails look the same after a quarter turn, so 0 to 90 covers every pose. The hub at z =
    // -2.8 clears the cap, whose radius is 2.6.
    mesh.Paint(Rgb(0xb9824e)).At({0, 12, -2.8f}, {0, 0, rng.Range(0.f, 90.f)}, [&] {
        // Each sail starts at the hub and widens outward, from 0.7 to nearly 2.
        mesh.Around(kForward, 4, [&] { mesh.TaperedBox({0, 4, 0}, {0.7f, 8, 0.2f}, {2.8f, 1}); });
    });
}

void Pasture(MeshBuilder& mesh, Rng& rng) {
    // Fixed places along z keep the three animals apart; only x and the heading are random.
    for (float z : {-7.f, -1.f, 6.f}) {
        const float x = rng.Range(-4.f, 4.f);
        mesh.At({x, 0, z}, {0, rng.Range(0.f, 360.f), 0}, [&] {
            Lump(mesh.Paint(kWhite), {0, 1.3f, 0}, {1, 0.9f, 1.4f}, 5);
            mesh.Paint(Rgb(0x3a3542)).Box({0, 1.7f, 1.4f}, Vec3(0.7f)).Box({0, 0.3f, 0}, {0.7f, 0.9f, 1.3f});
        });
    }
}

void BigTop(MeshBuilder& mesh, Rng& rng) {
    const Color cloth = rng.Pick(kBright);
    Striped(mesh, {{5.4f, -1}, {5.2f, 4}}, cloth, 10);
    // The same cloth and number of gores as the wall below, so the stripes line up. The eaves
    // start at 3.8, under the wall's top at 4, and overhang it.
    Striped(mesh, {{6.2f, 3.8f}, {2.2f, 7}, {0, 11}}, cloth, 10);
    mesh.Glow(Rgb(0xffe14d)).Triangle({0, 12.6f, 0}, {2.2f, 11.8f, 0}, {0, 11, 0});
    Pane(mesh.Paint(Rgb(0x4a2f6b)), {0, 1.5f, -5.45f}, {2, 3.4f});
}

void Sunflower(MeshBuilder& mesh, Rng& rng) {
    const float height = rng.Range(2.4f, 3.4f);
    Shaft(mesh.Paint(Rgb(0x3f9e3a)), {}, height, 0.14f, 0, 3);
    // Two heads, both turned toward the road and a little upward, one for each direction along it.
    for (Vec3 facing : {Vec3(-0.6f, 0.3f, -0.75f), Vec3(-0.6f, 0.3f, 0.75f)}) {
        mesh.Glow(Rgb(0xffd21f)).Disc(kUp * height + facing * 0.1f, facing, 0.75f, 7);
        mesh.Paint(Rgb(0x7c4a2d)).Disc(kUp * height + facing * 0.16f, facing, 0.35f, 5);
    }
}

void Toadstool(MeshBuilder& mesh, Rng&) {
    Shaft(mesh.Paint(Rgb(0xfff4dc)), {}, 1.4f, 0.35f, 0.25f, 4);
    mesh.Paint(Rgb(0xf23a3a)).Lathe({{1.1f, 1.2f}, {0.7f, 1.9f}, {0, 2.1f}}, 6);
}

void LogPile(MeshBuilder& mesh, Rng&) {
    for (Vec2 end : {Vec2(-0.8f, 0.6f), Vec2(0.8f, 0.6f), Vec2(0, 1.9f)}) {
        mesh.Paint(Rgb(0x8a5a36)).Cylinder({end.x, end.y, -4}, {end.x, end.y, 4}, 0.85f, 5);
        // Only the -z ends get a pale face, as those are the ones met when travelling along the
        // stretch.
        mesh.Paint(Rgb(0xeac48a)).Disc({end.x, end.y, -4.08f}, -kForward, 0.6f, 5);
    }
}

void WindTurbine(MeshBuilder& mesh, Rng& rng) {
    constexpr float kHeight = 30;
    Shaft(mesh.Paint(kWhite), {0, -1, 0}, kHeight + 1, 1, 0.5f);
    // Three blades repeat every 120 degrees. The hub stands 1 in front of the tower's axis, and
    // the tips come down no lower than 17.
    mesh.At({0, kHeight, -1}, {0, 0, rng.Range(0.f, 120.f)},
            [&] { mesh.Around(kForward, 3, [&] { Shaft(mesh, {}, 13, 0.9f, 0, 3); }); });
}

void Haystack(MeshBuilder& mesh, Rng&) {
    mesh.Paint(Rgb(0xe8a92f)).Lathe({{2.2f, 0}, {2, 3}, {0, 5}}, 6);
}

void AddHills(Roadside& road, std::span<const Color> colors) {
    const auto hill = [&](MeshBuilder& mesh, Rng& rng) {
        // The foot starts at -3 to sink into the ground, and the darker shade sets a hill off from
        // land of the same palette.
        mesh.Paint(rng.Pick(colors).Shaded(0.92f)).Lathe({{34, -3}, {24, 9}, {11, 17}, {0, 19}}, 7);
    };
    road.Scatter(1, {80, 120}, hill, {0.9f, 1.5f});
}

void DressFarms(Roadside& road) {
    // Field is listed twice, which makes it twice as likely as any other plot.
    static constexpr std::array kPlots{Field, Field, Barn, Cottage, Windmill, Pasture};
    road.Ground(kGrass);
    road.Scatter(1, {13, 15}, LeafyTree);
    road.Rows(2, {21, 22}, [](MeshBuilder& mesh, Rng& rng) { rng.Pick(kPlots)(mesh, rng); });
    // The deepest field, placed at 22, ends at 33.2, so trees from 36 outward stand behind the
    // plots.
    road.Scatter(3, {36, 56}, Fir, {1.1f, 1.9f});
    road.Scatter(2, {36, 50}, LeafyTree, {1.3f, 2});
    AddHills(road, kGrass);
}

void DressFair(Roadside& road) {
    road.Ground(kGrass);
    road.Rows(2, {20, 24}, [](MeshBuilder& mesh, Rng& rng) { rng.Chance(0.8f) ? BigTop(mesh, rng) : Barn(mesh, rng); });
    road.Scatter(3, {32, 50}, LeafyTree, {1.3f, 2});
    // Scale applies to the height as well: a balloon modelled at 24 to 40 hangs anywhere from 19
    // to 50 above the ground.
    road.Scatter(1, {12, 55}, HotAirBalloon);
    AddHills(road, kGrass);
}

void DressForest(Roadside& road) {
    road.Ground(kMoss);
    road.Scatter(4, {15, 21}, Fir, {1, 1.7f});
    road.Scatter(7, {23, 48}, Fir, {1.8f, 3});
    // Both limits are equal, so the distance is fixed, and Rows keeps the log piles lying along
    // the road.
    road.Rows(1, {13.6f, 13.6f}, [](MeshBuilder& mesh, Rng& rng) {
        rng.Chance(0.4f) ? LogPile(mesh, rng) : Rock(mesh, rng, Rgb(0x9aa3ad));
    });
    AddHills(road, kMoss);
}

void DressAutumn(Roadside& road) {
    static constexpr std::array kFoliage{Rgb(0xff8a2b), Rgb(0xe8483b), Rgb(0xffc21f)};
    const auto maple = [](MeshBuilder& mesh, Rng& rng) { Tree(mesh, rng.Pick(kFoliage)); };
    road.Ground(kStubble);
    // The front of the standing crop: it starts just below the ground at -0.25 and rises to 1.3,
    // where the next band runs level as its top.
    road.Band({17, -0.3f}, {17.4f, 1.3f}, kStubble[1].Shaded(0.85f), kStubble[1].Shaded(0.8f), 12);
    road.Band({17.4f, 1.3f}, {32, 1.3f}, Rgb(0xffd95c), Rgb(0xf7cb48));
    road.Scatter(3, {13.5f, 15}, maple, {1, 1.5f});
    // These stand on the ground beneath that top. Even the smallest, 4 high, shows well above it.
    road.Scatter(2, {21, 30}, Haystack);
    road.Scatter(2, {36, 50}, maple, {1.5f, 2.2f});
    road.Rows(1, {34, 64}, WindTurbine);
    AddHills(road, kStubble);
}

void TrimSunflowers(Roadside& road) {
    // Just beyond the shoulder, which ends at 11.7. Rows rather than Scatter, so that the heads
    // keep facing the road.
    road.Rows(7, {11.8f, 13}, Sunflower);
}

void TrimHedgerow(Roadside& road) {
    road.Scatter(4, {12.4f, 13}, [](MeshBuilder& mesh, Rng& rng) {
        // About half the bushes are in a crop colour and the rest green. The lump's centre at 0.6
        // with a radius of 1.1 sinks its foot into the ground.
        Lump(mesh.Paint(rng.Chance(0.5f) ? rng.Pick(kCrops) : kMoss[0]), {0, 0.6f, 0}, {1.1f, 1.1f, 1.5f}, 5);
    });
    road.Stains(1, 1.1f, Rgb(0x616677));
}

void TrimWoodland(Roadside& road) {
    road.Scatter(3, {12, 14}, Toadstool, {0.6f, 1.2f});
    road.Stains(3, 1.4f, Rgb(0x8a7460));
}

// Fields not named here keep the defaults of RoadStyle. The accent colours alternate slabs on a
// wall, but the posts on a rail, so farms repeats the rail's colour to make them match.
constexpr District kDistricts[]{
    {"farms",
     {.asphalt = Rgb(0x6b7080),
      .kerb = Rgb(0x2fa85a),
      .shoulder = Rgb(0xd8b877),
      .barrier = RoadStyle::Barrier::Rail,
      .barrierColor = Rgb(0xfff8ec),
      .barrierAccent = Rgb(0xfff8ec)},
     DressFarms,
     TrimHedgerow},
    {"fair",
     {.asphalt = Rgb(0x6b7086),
      .kerb = Rgb(0xf2484b),
      .shoulder = Rgb(0xe6c98f),
      .barrierColor = Rgb(0xf2c53d),
      .barrierAccent = Rgb(0xe0ac2f)},
     DressFair,
     TrimSunflowers},
    {"forest",
     {.asphalt = Rgb(0x666c7c),
      .edgeLine = Rgb(0xffd23f),
      .kerb = Rgb(0x1f9159),
      .shoulder = Rgb(0xa8865c),
      .barrier = RoadStyle::Barrier::Rail,
      .barrierColor = Rgb(0xc98f55),
      .barrierAccent = Rgb(0x8a5a36)},
     DressForest,
     TrimWoodland},
    {"autumn",
     {.asphalt = Rgb(0x6b7080),
      .kerb = Rgb(0xe8703a),
      .shoulder = Rgb(0xd8b877),
      .barrierColor = Rgb(0xd9d2c4),
      .barrierAccent = Rgb(0xbdb4a4)},
     DressAutumn,
     TrimHedgerow},
};

}  // namespace

// The one name here outside the unnamed namespace; everything above is reached through it.
const World kRural{.name = "rural", .skyline = {Skyline::Form::Hills, Rgb(0x3a9a7a)}, .districts = kDistricts};

}  // namespace vantorq
