/*
 * Models the roadside of a desert world. The world object at the end points to a table of
 * districts, each pairing road colours with one function that lays out scenery and one that adds
 * small trim. Those functions hand prop functions to the Roadside, which needs them to share the
 * signature (MeshBuilder&, Rng&). A prop adds its shape around its own origin and takes its
 * variation from the Rng. Paint set on the builder stays in force for the shapes that follow, so
 * colour calls must come before the geometry they cover.
 */
#include <array>

#include "content/models/worlds/Props.h"
#include "content/models/worlds/Roadside.h"
#include "content/models/worlds/World.h"

namespace vantorq {
namespace {

using namespace props;

constexpr std::array kSand{Rgb(0xf7c873), Rgb(0xf3bf66), Rgb(0xfad284)};
constexpr std::array kRedEarth{Rgb(0xe8a070), Rgb(0xe09468), Rgb(0xeeac7a)};
constexpr std::array kStrata{Rgb(0xd9693a), Rgb(0xf09452), Rgb(0xc9562f), Rgb(0xe98246)};

// The arms bend upwards at 35 to 60 percent of the trunk height and end 2 above the elbow. Even
// the shortest trunk stays the tallest part: at height 4.5 the highest arm ends at 4.7, below the
// trunk tip at 5.
void Cactus(MeshBuilder& mesh, Rng& rng) {
    const float height = rng.Range(4.5f, 6.5f);
    mesh.Paint(Rgb(0x3fae5a).Shaded(rng.Range(0.9f, 1.1f)));
    mesh.Lathe({{0.6f, -0.5f}, {0.6f, height}, {0, height + 0.5f}}, 5);
    for (float side : {-1.f, 1.f}) {
        const float elbow = height * rng.Range(0.35f, 0.6f);
        mesh.Tube({{0, elbow, 0}, {side * 1.5f, elbow + 0.2f, 0}, {side * 1.6f, elbow + 2, 0}}, 0.4f, 4);
    }
}

/// Layers of rock, each narrower than the one below.
void Mesa(MeshBuilder& mesh, Rng& rng, float radius, float height) {
    // Points are radius and height as shares of the full size, which the scale below turns into
    // units. Each stratum spans two neighbouring points, so this needs one point more than kStrata
    // has colours; a fifth colour without a sixth point would read past the end. The first point
    // lies below zero to sink the foot into the ground.
    constexpr std::array<Vec2, 5> kProfile{{{1.35f, -0.1f}, {0.95f, 0.28f}, {0.9f, 0.55f}, {0.8f, 0.8f}, {0.78f, 1}}};
    // Braced initialisers run left to right, so the height is drawn before the depth. Scaling z
    // apart from x makes the plan an oval. With height 36 the result stands between 25.2 and 43.2.
    mesh.At({}, {}, {radius, height * rng.Range(0.7f, 1.2f), radius * rng.Range(0.8f, 1.2f)}, [&] {
        for (size_t i = 0; i < kStrata.size(); ++i) mesh.Paint(kStrata[i]).Lathe({kProfile[i], kProfile[i + 1]}, 7);
        // The cap starts on the last profile ring and rises only 2 percent to the centre, which
        // closes the top.
        mesh.Paint(kSand[0]).Lathe({kProfile.back(), {0, 1.02f}}, 7);
    });
}

void Dune(MeshBuilder& mesh, Rng& rng) {
    mesh.Paint(rng.Pick(kSand)).Lathe({{11, -1}, {5, 1.8f}, {0, 2.6f}}, 6);
}

void Adobe(MeshBuilder& mesh, Rng& rng) {
    constexpr std::array kPlaster{Rgb(0xfff0d6), Rgb(0xffd9a0), Rgb(0xffc2b0)};
    constexpr Vec3 kSize{7, 4.5f, 9};
    Block(mesh.Paint(rng.Pick(kPlaster)), {}, kSize);
    // The upper storey is centred at 5.8 and 2.6 high, so it spans 4.5 to 7.1 and rests on the
    // roof of the block.
    mesh.Box({1, 5.8f, 1.5f}, {4.5f, 2.6f, 5});
    mesh.Paint(rng.Pick(kBright)).Box({-4.4f, 3.3f, 0}, {2, 0.25f, 6});
    OnWalls(mesh.Paint(Rgb(0x1fa7b8)), kSize, [&](float) {
        Pane(mesh, {-1.6f, 1.4f, 0}, {1.4f, 2.8f});
        Pane(mesh, {1.5f, 2.3f, 0}, {1.5f, 1.3f});
    });
}

void MarketStall(MeshBuilder& mesh, Rng& rng) {
    Shaft(mesh.Paint(Rgb(0xb5703f)), {0, -0.5f, 0}, 4.5f, 1.6f, 0.2f, 4);
    // The canopy begins at 3.2, below the top of the post at 4, so the post ends hidden inside it.
    Striped(mesh, {{4.2f, 3.2f}, {4.2f, 3.9f}, {0, 6.2f}}, rng.Pick(kBright));
}

void WaterTower(MeshBuilder& mesh, Rng&) {
    // The legs lean inwards and end at 8, the height of the tank floor. The tank profile starts at
    // radius 0 there to close the underside, which can be seen from the road.
    mesh.Paint(Rgb(0x7c4a2d)).Around(kUp, 4, [&] { mesh.Cylinder({2, -1, 2}, {1.3f, 8, 1.3f}, 0.2f, 3); });
    mesh.Paint(Rgb(0xb5703f)).Lathe({{0, 8}, {2.6f, 8}, {2.6f, 12}}, 8);
    mesh.Paint(Rgb(0xd8443a)).Lathe({{3, 12}, {0, 14}}, 8);
}

void TelegraphPole(MeshBuilder& mesh, Rng&) {
    Shaft(mesh.Paint(Rgb(0x7c4a2d)), {0, -0.5f, 0}, 10.5f, 0.25f, 0.18f, 4);
    mesh.Box({0, 8.8f, 0}, {3, 0.3f, 0.3f});
}

/// A natural bridge, in the same layers as the mesas.
void RockArch(MeshBuilder& mesh, Rng&) {
    // Only the half at positive x is described. The last outline ends at x = 0, between heights 22
    // and 26.5, so the two halves meet there without a gap; moving those points would split or
    // overlap the bridge.
    mesh.Mirrored([&] {
        mesh.Paint(kStrata[0]).Extrude({{13, -2}, {24, -2}, {21, 11}, {14, 11}}, 9);
        mesh.Paint(kStrata[1]).Extrude({{14, 11}, {21, 11}, {18, 21}, {11.5f, 17}}, 8);
        mesh.Paint(kStrata[2]).Extrude({{11.5f, 17}, {18, 21}, {9, 26}, {0, 26.5f}, {0, 22}, {6, 21}}, 7);
    });
}

/// A spire of soft rock under a hard cap.
void Hoodoo(MeshBuilder& mesh, Rng& rng) {
    const float height = rng.Range(9.f, 17.f);
    mesh.Paint(Rgb(0xc9566a)).Lathe({{3.4f, -1}, {1.8f, height * 0.45f}}, 5);
    // Starts on the same ring that ends the lower part, radius 1.8 at 45 percent of the height, so
    // the colour changes without a step. Change both together.
    mesh.Paint(Rgb(0xf09a7c)).Lathe({{1.8f, height * 0.45f}, {0.9f, height}}, 5);
    Lump(mesh.Paint(Rgb(0x9a4468)), {0, height + 0.8f, 0}, {2.8f, 1.5f, 2.4f}, 5);
}

void Crystals(MeshBuilder& mesh, Rng& rng) {
    const Color color = rng.Chance(0.5f) ? Rgb(0x4fe6ff) : Rgb(0xc67bff);
    mesh.Paint(Surface{.color = color, .glow = 0.55f});
    for (float lean : {-28.f, 3.f, 32.f}) {
        // The more a crystal leans, the shorter it is: a lean of 3 gives 5.3, and 32 gives about
        // 3.4.
        const float length = 5.5f - std::abs(lean) / 15;
        mesh.At({}, {lean / 3, 0, lean}, [&] { mesh.Lathe({{0.4f, -0.3f}, {0.8f, length * 0.7f}, {0, length}}, 4); });
    }
}

/// What is left of something very large, with the road running through it.
void Ribcage(MeshBuilder& mesh, Rng&) {
    mesh.Paint(Rgb(0xfff3dc));
    for (float z : {0.f, 8.f, 16.f}) {
        mesh.Mirrored([&] { mesh.Tube({{13, -1, z}, {15.5f, 9, z}, {11.5f, 18, z}, {0, 22, z}}, 0.7f, 4); });
    }
    // The spine runs past the first rib at z = 0 and the last at 16, and covers the joints where
    // the mirrored ribs meet at x = 0.
    mesh.Cone({0, 22.3f, -5}, {0, 22.3f, 24}, 1.3f, 0.7f, 5);
}

// Fixes the size of a Mesa so that it fits the prop signature, as TableMountain does for the
// largest ones.
void Butte(MeshBuilder& mesh, Rng& rng) {
    Mesa(mesh, rng, 4.5f, 17);
}

void TableMountain(MeshBuilder& mesh, Rng& rng) {
    Mesa(mesh, rng, 21, 36);
}

void DressFlats(Roadside& road) {
    road.Ground(kSand);
    road.Rows(1, {12.5f, 12.5f}, TelegraphPole);
    road.Scatter(4, {14, 30}, Cactus);
    road.Scatter(2, {28, 48}, Dune);
    road.Scatter(1, {55, 110}, TableMountain);
    // The side is drawn only when a billboard is wanted, so the number of draws taken from
    // road.rng differs between stretches.
    if (road.rng.Chance(0.5f)) road.Place(road.Length() / 4, road.rng.Chance(0.5f) ? -18 : 18, Billboard);
}

void DressCanyon(Roadside& road) {
    road.Ground(kSand);
    road.Scatter(1, {13, 15}, Cactus);
    road.Scatter(3, {29, 33}, [](MeshBuilder& mesh, Rng& rng) { Mesa(mesh, rng, 10, 27); }, {0.85f, 1.15f});
    road.Scatter(1, {19, 21}, Butte, {0.4f, 0.8f});
    if (road.IsOneIn(4)) road.Span(RockArch);
}

void DressOutpost(Roadside& road) {
    // Repeated entries act as weights: three of the five are Adobe. Static storage lets the lambda
    // below use the table without capturing it, which keeps the lambda free of state.
    static constexpr std::array kPlots{Adobe, Adobe, Adobe, MarketStall, WaterTower};
    road.Ground(kSand);
    road.Rows(2, {13, 14}, Palm);
    road.Rows(3, {19, 22}, [](MeshBuilder& mesh, Rng& rng) { rng.Pick(kPlots)(mesh, rng); });
    road.Scatter(1, {32, 42}, Palm, {1.3f, 1.8f});
    road.Scatter(1, {60, 100}, TableMountain);
}

void DressBadlands(Roadside& road) {
    road.Ground(kRedEarth);
    road.Scatter(2, {13.5f, 17}, Crystals, {0.7f, 1.4f});
    road.Scatter(4, {19, 42}, Hoodoo, {0.8f, 1.5f});
    road.Scatter(1, {62, 110}, TableMountain);
    if (road.IsOneIn(4)) road.Span(Ribcage);
}

void TrimScrub(Roadside& road) {
    road.Scatter(3, {13, 20}, [](MeshBuilder& mesh, Rng& rng) { Rock(mesh, rng, kStrata[0]); }, {0.5f, 1.1f});
    road.Scatter(3, {12, 15}, [](MeshBuilder& mesh, Rng& rng) {
        Lump(mesh.Paint(Rgb(0x8fb548)), {0, 0.6f, 0}, {0.9f, 1, 0.9f}, 5);
        // A top radius of 0 turns the shaft into a small pointed flower on the bush.
        Shaft(mesh.Paint(rng.Pick(kBright)), {0, 1.5f, 0}, 0.5f, 0.35f, 0, 4);
    });
    road.Stains(1, 1.1f, Rgb(0x8a7670));
}

// Entries are the name, road style, dress function and trim function, in that order. Style fields
// that are left out keep their defaults, as edgeLine does for the outpost. Designated initialisers
// must follow the order in which the fields are declared.
constexpr District kDistricts[]{
    {"flats",
     {.asphalt = Rgb(0x75656c),
      .edgeLine = Rgb(0xffd23f),
      .kerb = Rgb(0xf2762e),
      .shoulder = Rgb(0xe6ac5c),
      .barrier = RoadStyle::Barrier::Rail,
      .barrierColor = Rgb(0xe9edf2),
      .barrierAccent = Rgb(0x8a5a36)},
     DressFlats,
     TrimScrub},
    {"canyon",
     {.asphalt = Rgb(0x706470),
      .edgeLine = Rgb(0xffd23f),
      .kerb = Rgb(0xe8483b),
      .shoulder = Rgb(0xe6ac5c),
      .barrierColor = Rgb(0xf09452),
      .barrierAccent = Rgb(0xd9693a)},
     DressCanyon,
     TrimScrub},
    {"outpost",
     {.asphalt = Rgb(0x75697a),
      .kerb = Rgb(0x1fa7b8),
      .shoulder = Rgb(0xf0c98a),
      .barrierColor = Rgb(0xfff0d6),
      .barrierAccent = Rgb(0x1fa7b8)},
     DressOutpost,
     TrimScrub},
    {"badlands",
     {.asphalt = Rgb(0x6b6078),
      .edgeLine = Rgb(0x7ff0ff),
      .kerb = Rgb(0x8d5cf6),
      .shoulder = Rgb(0xd98a6c),
      .barrier = RoadStyle::Barrier::Rail,
      .barrierColor = Rgb(0xfff3dc),
      .barrierAccent = Rgb(0x9a4468)},
     DressBadlands,
     TrimScrub},
};

}  // namespace

const World kDesert{.name = "desert", .skyline = {Skyline::Form::Mesas, Rgb(0xd9693a)}, .districts = kDistricts};

}  // namespace vantorq
