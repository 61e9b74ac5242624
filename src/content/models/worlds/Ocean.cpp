/*
 * Models the sea on both sides of the road, with boats, islands, a pier and a bridge. Every dress
 * function first calls AddSea with its palette, then adds props on the water through Scatter or
 * Rows and props beside the road through DeckRows. Floating props take their local height 0 as the
 * waterline. Hull and Lighthouse are building blocks for other props rather than props themselves,
 * so they lack the usual signature.
 */
#include <array>

#include "content/models/worlds/Props.h"
#include "content/models/worlds/Roadside.h"
#include "content/models/worlds/World.h"

namespace vantorq {
namespace {

using namespace props;

constexpr float kSeaLevel = -3;
constexpr std::array kWater{Rgb(0x17b4e6), Rgb(0x14ade2), Rgb(0x1dbbea)};
constexpr std::array kShallows{Rgb(0x2fd6dc), Rgb(0x28cedb), Rgb(0x3cdde0)};
constexpr std::array kDeep{Rgb(0x1f86c4), Rgb(0x1b7dbb), Rgb(0x2590cc)};
constexpr Color kBridgeRed = Rgb(0xf04e3e);

void Ripple(MeshBuilder& mesh, Rng&) {
    // Lies slightly above the waterline, as the foam discs below do, so that it doesn't flicker
    // against the water surface.
    mesh.Paint(Rgb(0xc9f4ff)).Quad({-2.6f, 0.08f, 0}, {0, 0.08f, 0.6f}, {2.6f, 0.08f, 0}, {0, 0.08f, -0.6f});
}

void Hull(MeshBuilder& mesh, Color color) {
    // The outline is drawn in x and y, then pitched by 90 degrees so that its y runs along the
    // boat. The point at 5.5 becomes the bow and the edge at -4 the stern.
    mesh.Paint(color).At({0, 0.5f, 0}, {90, 0, 0}, [&] {
        mesh.Extrude({{-1.6f, -4}, {-1.8f, 1.5f}, {0, 5.5f}, {1.8f, 1.5f}, {1.6f, -4}}, 1.6f);
    });
}

void Sailboat(MeshBuilder& mesh, Rng& rng) {
    Hull(mesh, kWhite);
    Shaft(mesh.Paint(Rgb(0x8a5a36)), {0, 1, 0.6f}, 11, 0.16f, 0.1f, 3);
    // Both sails lie in one plane turned about the mast's direction: the coloured one extends to
    // negative x, the white one to positive x. The mast stays outside the turn.
    mesh.At({}, {0, -70, 0}, [&] {
        mesh.Paint(rng.Pick(kBright)).Extrude({{0.4f, 2.2f}, {0.4f, 11.8f}, {-4.6f, 2.2f}}, 0.1f);
        mesh.Paint(kWhite).Extrude({{0.9f, 2}, {4.6f, 2}, {0.9f, 10}}, 0.1f);
    });
}

void Tug(MeshBuilder& mesh, Rng& rng) {
    Hull(mesh, rng.Pick(kBright));
    mesh.Paint(kWhite).Box({0, 2.4f, 0}, {2.4f, 2.2f, 3.4f});
    // A band slightly wider than the cabin, 2.5 against 2.4, and moved forward by 0.2. It shows
    // through at the sides and front as windows and stays hidden at the back.
    mesh.Paint(Rgb(0x2d5d9a)).Box({0, 2.8f, 0.2f}, {2.5f, 0.7f, 3.2f});
    mesh.Paint(Rgb(0x39404f)).Cylinder({0, 3.5f, -0.7f}, {0, 5.2f, -0.7f}, 0.5f, 5);
}

void Buoy(MeshBuilder& mesh, Rng& rng) {
    mesh.Paint(rng.Pick(kBright)).Lathe({{1, 0}, {0.9f, 0.6f}, {0.35f, 0.8f}, {0, 3}}, 5);
}

void Lighthouse(MeshBuilder& mesh) {
    for (int i = 0; i < 4; ++i) {
        // Each section starts at the radius where the one below ended: the first runs from 2.8 to
        // 2.52, and the second starts at 2.52. Four sections of 4.5 from height 2 end at 20, where
        // the lantern begins.
        Shaft(mesh.Paint(i % 2 == 0 ? kWhite : kBridgeRed), {0, 2 + i * 4.5f, 0}, 4.5f, 2.8f - i * 0.28f,
              2.52f - i * 0.28f, 7);
    }
    Shaft(mesh.Glow(Rgb(0xffe680)), {0, 20, 0}, 2.2f, 1.4f, 1.4f, 7);
    mesh.Paint(Rgb(0x39404f)).Lathe({{0, 22.2f}, {2.2f, 22.2f}, {0, 24.2f}}, 7);
}

void Island(MeshBuilder& mesh, Rng& rng) {
    // The disc reaches 15 and the beach 11.5, which leaves a ring of shallow water 3.5 wide.
    mesh.Paint(Rgb(0x6fe3ea)).Disc({0, 0.05f, 0}, kUp, 15, 9);
    mesh.Paint(Rgb(0xfbe3a1)).Lathe({{11.5f, 0}, {7.5f, 1.6f}}, 9);
    mesh.Paint(Rgb(0x62cc55)).Lathe({{7.5f, 1.6f}, {4, 3}, {0, 3.4f}}, 9);
    // At 3.2 from the centre the grass is about 3.1 high, so planting the palms at 2.4 buries the
    // foot of each trunk.
    mesh.Around(kUp, 3, [&] { mesh.At({3.2f, 2.4f, 0}, [&] { Palm(mesh, rng); }); });
}

/// Dark rock in a ring of surf.
void SeaStack(MeshBuilder& mesh, Rng& rng) {
    const float height = rng.Range(7.f, 15.f);
    mesh.Paint(kWhite).Disc({0, 0.1f, 0}, kUp, 6.2f, 7);
    mesh.Paint(Rgb(0x6c7690)).Lathe({{5, 0}, {3.6f, height * 0.6f}, {2.6f, height}}, 5);
    mesh.Paint(Rgb(0x5cb86a)).Lathe({{2.6f, height}, {0, height + 1}}, 5);
}

void LighthouseRock(MeshBuilder& mesh, Rng&) {
    mesh.Paint(kWhite).Disc({0, 0.1f, 0}, kUp, 9, 7).Paint(Rgb(0x6c7690)).Lathe({{7.5f, 0}, {4.5f, 3}, {0, 3}}, 6);
    Lighthouse(mesh);
}

void Freighter(MeshBuilder& mesh, Rng& rng) {
    // Only the hull is scaled, to about 38 long. The bridge and cargo are given in full units and
    // must be adjusted by hand if the scale changes.
    mesh.At({}, {}, {3, 3.6f, 4}, [&] { Hull(mesh, Rgb(0x2b3f6b)); });
    mesh.Paint(kWhite).Box({0, 9, -12}, {8, 9, 5}).Paint(kBridgeRed).Box({0, 15, -12}, {2.4f, 3.4f, 2.4f});
    Pane(mesh.Glow(Rgb(0xffe680)), {0, 11.6f, -14.6f}, {6.6f, 1.3f});
    for (float z : {-4.f, 4.f}) {
        // Layers are 3 apart and 3 high, so they stack without a gap. Along z the two piles leave
        // 0.6 between them.
        for (float y : {6.2f, 9.2f}) mesh.Paint(rng.Pick(kBright)).Box({0, y, z}, {8, 3, 7.4f});
    }
}

/// A gateway on piers, from which stays fan out along the road.
void BridgeTower(MeshBuilder& mesh, Rng&) {
    constexpr float kTop = 34, kLegX = 11;
    mesh.Paint(kBridgeRed);
    for (float y : {22.f, kTop - 2}) mesh.Box({0, y, 0}, {2 * kLegX, 2.2f, 1.4f});
    mesh.Mirrored([&] {
        // The pier spans -21.9 to -0.1, carrying the tower from just under its origin far down
        // into the water.
        mesh.Paint(Rgb(0xe3e8ee)).Box({kLegX, -11, 0}, {4, 21.8f, 5});
        mesh.Paint(kBridgeRed).TaperedBox({kLegX, kTop / 2, 0}, {2.2f, kTop, 2.6f}, Vec2(0.7f)).Paint(kWhite);
        for (float z : {-24.f, -16.f, -8.f, 8.f, 16.f, 24.f}) {
            // Stays that reach farther along the road start higher: z = 8 starts at 25 and z = 24
            // at 33. The stays on one side therefore fan out without crossing.
            mesh.Cylinder({kLegX, kTop - 13 + std::abs(z) / 2, 0}, {kLegX, -0.5f, z}, 0.11f, 3);
        }
        mesh.Glow(Rgb(0xfff3bd)).Box({kLegX, kTop + 0.5f, 0}, Vec3(1));
    });
}

void PottedPalm(MeshBuilder& mesh, Rng& rng) {
    Shaft(mesh.Paint(rng.Pick(kBright)), {}, 0.9f, 0.6f, 0.85f, 5);
    Palm(mesh, rng);
}

void BeachHut(MeshBuilder& mesh, Rng& rng) {
    constexpr Vec3 kSize{4.4f, 4, 5};
    const Color paint = rng.Pick(kBright);
    // Walls are a quarter of the way to white, so the roof in the full colour stands out.
    mesh.Paint(Lerp(paint, kWhite, 0.25f)).Box(kUp * (kSize.y / 2), kSize);
    OnWalls(mesh.Glow(Rgb(0xfff3bd)), kSize, [&](float) { Pane(mesh, {0, 2.2f, 0}, {2.6f, 1.6f}); });
    // The roof starts at 3.8, just below the wall top at 4, and its radius of 4.2 exceeds the 3.3
    // from centre to wall corner, so it covers the walls completely.
    Striped(mesh, {{4.2f, 3.8f}, {0, 7}}, paint);
}

void HelterSkelter(MeshBuilder& mesh, Rng& rng) {
    Striped(mesh, {{3, 0}, {1.8f, 14}}, rng.Pick(kBright));
    mesh.Glow(Rgb(0xffe14d)).Lathe({{2.8f, 14}, {0, 18.5f}}, 8);
}

void Parasol(MeshBuilder& mesh, Rng& rng) {
    Shaft(mesh.Paint(kWhite), {}, 3.6f, 0.08f, 0.08f, 3);
    Striped(mesh, {{1.7f, 3}, {0, 3.9f}}, rng.Pick(kBright));
}

void Boat(MeshBuilder& mesh, Rng& rng) {
    rng.Chance(0.65f) ? Sailboat(mesh, rng) : Tug(mesh, rng);
}

void Lamp(MeshBuilder& mesh, Rng&) {
    StreetLamp(mesh, kWhite);
}

// Takes a span so that each district can pass its own palette.
void AddSea(Roadside& road, std::span<const Color> colors) {
    road.Ground(colors);
    road.Scatter(10, {15, 80}, Ripple, {0.7f, 1.8f});
}

void DressLagoon(Roadside& road) {
    AddSea(road, kShallows);
    road.DeckRows(2, 10.6f, PottedPalm);
    road.Scatter(1, {19, 24}, Boat);
    road.Scatter(1, {38, 60}, Island, {1, 1.5f});
}

void DressPier(Roadside& road) {
    static constexpr std::array kSights{BeachHut, BeachHut, BeachHut, HelterSkelter};
    AddSea(road, kWater);
    road.DeckRows(1, 10.6f, Lamp);
    road.Scatter(2, {26, 60}, Sailboat, {1, 1.6f});
    // Without a pier section, this stretch gets a nearer boat and ends here. With one, the planks
    // reach out to 20 and would run into boats placed from 18 to 22, so none is added.
    if (!road.IsOneIn(3)) return road.Scatter(1, {18, 22}, Boat);

    road.Band({11.5f, 0}, {20, 0}, Rgb(0xe6b377), Rgb(0xd9a266), 2.5f);
    // The row at 16.5 stands near the middle of the planks, which run from 11.5 to 20. Three of
    // the four entries in kSights are huts, so the tall slide stays rare.
    road.DeckRows(3, 16.5f, [](MeshBuilder& mesh, Rng& rng) { rng.Pick(kSights)(mesh, rng); });
}

void DressReef(Roadside& road) {
    AddSea(road, kDeep);
    road.DeckRows(1, 10.6f, Lamp);
    road.Scatter(3, {20, 32}, SeaStack, {0.6f, 1.3f});
    road.Rows(1, {40, 56},
              [](MeshBuilder& mesh, Rng& rng) { rng.Chance(0.5f) ? LighthouseRock(mesh, rng) : Freighter(mesh, rng); });
}

void DressBridge(Roadside& road) {
    AddSea(road, kWater);
    road.DeckRows(1, 10.6f, Lamp);
    // Towers appear only on some stretches, while the lamps and sea continue through all of them.
    if (road.IsOneIn(2)) road.Span(BridgeTower);
    road.Scatter(1, {22, 32}, Boat);
    road.Rows(1, {46, 70},
              [](MeshBuilder& mesh, Rng& rng) { rng.Chance(0.6f) ? Island(mesh, rng) : Freighter(mesh, rng); });
}

void TrimBuoys(Roadside& road) {
    road.Scatter(2, {15, 21}, Buoy);
}

void TrimParasols(Roadside& road) {
    road.DeckRows(2, 10.8f, Parasol);
}

void TrimSpray(Roadside& road) {
    TrimBuoys(road);
    road.Stains(3, 1.4f, Rgb(0x8294b0));
}

// Unlike a world with one shared trim, these districts choose their own: buoys, parasols, or buoys
// with wet stains.
constexpr District kDistricts[]{
    {"lagoon",
     {.asphalt = Rgb(0x66738c),
      .kerb = Rgb(0x1c8fe8),
      .shoulder = Rgb(0xfbe9b8),
      .barrier = RoadStyle::Barrier::Rail,
      .barrierColor = Rgb(0xffffff),
      .barrierAccent = Rgb(0x1c8fe8)},
     DressLagoon,
     TrimBuoys},
    {"pier",
     {.asphalt = Rgb(0x6c7094),
      .kerb = Rgb(0xff7fb0),
      .shoulder = Rgb(0xe6b377),
      .barrier = RoadStyle::Barrier::Rail,
      .barrierColor = Rgb(0xffffff),
      .barrierAccent = Rgb(0xff7fb0)},
     DressPier,
     TrimParasols},
    {"reef",
     {.asphalt = Rgb(0x626f88),
      .edgeLine = Rgb(0xffd23f),
      .kerb = Rgb(0xffc21f),
      .shoulder = Rgb(0xc9d0dc),
      .barrierColor = Rgb(0xe3e8ee),
      .barrierAccent = Rgb(0xf04e3e)},
     DressReef,
     TrimSpray},
    {"bridge",
     {.asphalt = Rgb(0x66738c),
      .kerb = Rgb(0xf04e3e),
      .shoulder = Rgb(0xeef2f6),
      .barrier = RoadStyle::Barrier::Rail,
      .barrierColor = Rgb(0xf04e3e),
      .barrierAccent = Rgb(0xffffff)},
     DressBridge,
     TrimBuoys},
};

}  // namespace

// Sets seaLevel besides the usual fields, which places the water 3 below the zero height.
const World kOcean{.name = "ocean",
                   .skyline = {Skyline::Form::Islands, Rgb(0x2f9c9a)},
                   .seaLevel = kSeaLevel,
                   .districts = kDistricts};

}  // namespace vantorq
