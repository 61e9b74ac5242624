/*
 * Defines the city: four districts, each with its road colours, a function that dresses the land
 * beside the road and one that trims the deck. The dressing functions hand model functions to the
 * Roadside, and the models here share the signature (mesh, rng) even where the dice go unused.
 * Street houses have their front at x 0 and grow toward +x, with awnings and signs toward -x.
 * Picks are drawn in sequence from an Rng, so an added or moved draw changes what the later ones
 * yield.
 */
#include <array>

#include "content/models/worlds/Props.h"
#include "content/models/worlds/Roadside.h"
#include "content/models/worlds/World.h"

namespace vantorq {
namespace {

using namespace props;

constexpr std::array kLawn{Rgb(0x7ccb5a), Rgb(0x72c253), Rgb(0x86d162)};
constexpr std::array kPaving{Rgb(0xc9cfdc), Rgb(0xbfc6d6), Rgb(0xd3d8e3)};
constexpr std::array kFacades{Rgb(0xff8f6b), Rgb(0xffd166), Rgb(0x5cc8e8), Rgb(0xf4f1ea),
                              Rgb(0xb79cf2), Rgb(0xf2708f), Rgb(0x63d6b1), Rgb(0x6f9cf0)};
constexpr std::array kGlass{Rgb(0x3f9be8), Rgb(0x36c3d9), Rgb(0x5f7ff0), Rgb(0x2fb8a6)};
constexpr std::array kNeon{Rgb(0xff3fb4), Rgb(0x20e0ff), Rgb(0xffe14d), Rgb(0x8dff5c), Rgb(0xb06bff)};
constexpr Color kIronwork = Rgb(0x44506b);
constexpr float kStorey = 4.2f;

void PaintWindow(MeshBuilder& mesh, Rng& rng) {
    // Sets the paint for the next pane and draws nothing itself. Each call takes one roll, and
    // about three windows in ten come out lit.
    rng.Chance(0.3f) ? mesh.Glow(Rgb(0xffeaa0)) : mesh.Paint(Surface{.color = Rgb(0x35639e), .glow = 0.35f});
}

/// A shop window with rows of flats above it.
void ShopAndFlats(MeshBuilder& mesh, Rng& rng, Vec3 size, int storeys) {
    OnWalls(mesh, size, [&](float width) {
        Pane(mesh.Glow(Rgb(0xbfeaff)), {0, 1.9f, 0}, {width - 2.5f, 2.4f});
        // Storey 0 holds the shop window, so the flats start at 1: centre (1 + 0.55) * 4.2 = 6.5,
        // glass from 5.3 to 7.7. With storeys at 1 there are none.
        for (int storey = 1; storey < storeys; ++storey) {
            for (float share : {-0.22f, 0.22f}) {
                PaintWindow(mesh, rng);
                Pane(mesh, {width * share, (storey + 0.55f) * kStorey, 0}, {width * 0.26f, 2.4f});
            }
        }
    });
}

/// Its front is at the origin, as is that of every house here.
void TownHouse(MeshBuilder& mesh, Rng& rng) {
    const int storeys = rng.Range(3, 7);
    const Vec3 size{11, storeys * kStorey + 1, rng.Range(12.f, 15.f)};
    // Block is centred on its origin; moving it by half its depth along x brings the front to x 0.
    mesh.At({size.x / 2, 0, 0}, [&] {
        Block(mesh.Paint(rng.Pick(kFacades)), {}, size);
        mesh.Paint(kWhite).Box({0, size.y, 0}, {size.x + 0.8f, 0.7f, size.z + 0.8f});
        ShopAndFlats(mesh, rng, size, storeys);
    });
    // The top is a tenth as deep and shifted 0.7 toward the house, so the awning slopes from x
    // -1.6 at its outer edge up to the wall.
    mesh.Paint(rng.Pick(kBright)).TaperedBox({-0.8f, 3.7f, 0}, {1.6f, 0.9f, size.z - 2}, {0.1f, 1}, {0.7f, 0});
}

/// Low and gabled, under a striped awning.
void Boutique(MeshBuilder& mesh, Rng& rng) {
    constexpr int kStripes = 6;
    constexpr Vec3 kSize{10, 2 * kStorey + 0.5f, 14};
    mesh.At({kSize.x / 2, 0, 0}, [&] {
        Block(mesh.Paint(rng.Pick(kFacades)), {}, kSize);
        ShopAndFlats(mesh, rng, kSize, 2);
        Roof(mesh.Paint(rng.Pick(kBright).Shaded(0.85f)), kUp * kSize.y, {kSize.x + 1.4f, 4.5f, kSize.z + 1});
    });
    const Color cloth = rng.Pick(kBright);
    for (int i = 0; i < kStripes; ++i) {
        // Subtracting kStripes centres the awning because half of six stripes 2 wide is 6: they
        // run from -6 to 6 on a front 14 long.
        const float from = i * 2.f - kStripes, to = from + 2;
        mesh.Paint(i % 2 == 0 ? cloth : kWhite).Quad({0, 5, to}, {0, 5, from}, {-2.8f, 3.4f, from}, {-2.8f, 3.4f, to});
    }
}

void Tower(MeshBuilder& mesh, Rng& rng) {
    const int bands = rng.Range(6, 11);
    const float width = rng.Range(14.f, 19.f);
    // Window bands are 6 apart, the last centred at 6 * bands - 3, which leaves 4.5 of plain wall
    // below the top at 6 * bands + 3. The tower isn't shifted, so its origin is under its middle.
    const Vec3 size{width, bands * 6.f + 3, width};
    const Color facade = rng.Pick(kFacades);
    Block(mesh.Paint(facade), {}, size);
    mesh.Paint(facade.Shaded(0.85f)).TaperedBox({0, size.y + 2.5f, 0}, {width * 0.7f, 5, width * 0.7f}, Vec2(0.6f));
    Shaft(mesh.Paint(kWhite), {0, size.y + 5, 0}, 9, 0.4f, 0, 3);
    OnWalls(mesh, size, [&](float wall) {
        for (int band = 1; band < bands; ++band) {
            PaintWindow(mesh, rng);
            Pane(mesh, {0, band * 6.f + 3, 0}, {wall - 3, 3});
        }
    });
}

/// White piers with glass between them that pales toward the sky.
void Skyscraper(MeshBuilder& mesh, Rng& rng) {
    const Vec3 size{16, rng.Range(34.f, 70.f), rng.Range(15.f, 20.f)};
    const Color glass = rng.Pick(kGlass);
    mesh.At({size.x / 2, 0, 0}, [&] {
        Block(mesh.Paint(Rgb(0xf1f4fa)), {}, size);
        mesh.Paint(glass).TaperedBox({0, size.y + 4, 0}, {size.x - 2, 8, size.z - 2}, {0.1f, 1}, {5, 0});
        OnWalls(mesh, size, [&](float width) {
            Pane(mesh.Glow(Rgb(0xffeaa0)), {0, 2, 0}, {width - 4, 3.4f});
            for (float share : {-0.31f, 0.f, 0.31f}) {
                // Panes 0.26 of the width at -0.31, 0 and 0.31 leave piers of 0.05 between them
                // and 0.06 at the ends; on a wall of 16 that is 0.8 and 0.96.
                const float left = width * (share - 0.13f), right = width * (share + 0.13f), top = size.y - 1.5f;
                mesh.Paint(Surface{.color = Lerp(glass, kWhite, 0.5f), .glow = 0.6f})
                    .GradientQuad({left, top, 0}, {right, top, 0}, {right, 5, 0}, {left, 5, 0}, glass.Shaded(0.7f));
            }
            mesh.Paint(Rgb(0xf1f4fa));
            // The ledges lie 0.08 in front of the glass. At the least height of 34 they come at
            // 12, 20 and 28.
            for (float y = 12; y < size.y - 4; y += 8) Pane(mesh, {0, y, -0.08f}, {width, 0.6f});
        });
    });
}

/// Dark, traced in light, with a sign that hangs out over the pavement.
void NightClub(MeshBuilder& mesh, Rng& rng) {
    const int storeys = rng.Range(4, 8);
    const Vec3 size{12, storeys * kStorey + 1, rng.Range(17.f, 21.f)};
    const Color neon = rng.Pick(kNeon);
    mesh.At({size.x / 2, 0, 0}, [&] {
        Block(mesh.Paint(Lerp(Rgb(0x3a3f7a), neon, 0.15f)), {}, size);
        ShopAndFlats(mesh, rng, size, storeys);
        // The glow is set once for the walls, which holds because nothing inside the block paints.
        // The sign draws a colour of its own, which may turn out the same.
        OnWalls(mesh.Glow(neon), size, [&](float width) {
            for (float y : {4.f, size.y - 0.4f}) Pane(mesh, {0, y, 0}, {width, 0.6f});
            for (float side : {-1.f, 1.f}) Pane(mesh, {side * (width / 2 - 0.2f), size.y / 2, 0}, {0.4f, size.y});
        });
    });
    const float signY = rng.Range(9.f, 13.f);
    mesh.Glow(rng.Pick(kNeon)).Box({-2, signY, 0}, {3.2f, 8.5f, 0.5f}).Glow(kWhite);
    // The number of sides is rolled for each disc, so the sign shows a mix of shapes such as
    // triangles and squares.
    for (float y : {-2.6f, 0.f, 2.6f}) mesh.Disc({-2, signY + y, -0.35f}, -kForward, 1, rng.Range(3, 7));
}

void SignBridge(MeshBuilder& mesh, Rng&) {
    constexpr float kHeight = 16;
    mesh.Paint(kIronwork).Box({0, kHeight, 0}, {22, 0.5f, 0.5f}).Mirrored([&] {
        Shaft(mesh.Paint(kIronwork), {10.8f, 0, 0}, kHeight, 0.35f, 0.3f, 4);
        // Board, green panel and white marks step toward the cars, their faces at -0.5, -0.6 and
        // -0.7, so that none hides the next.
        mesh.Paint(kWhite).Box({4.4f, kHeight, -0.4f}, {7.4f, 4, 0.2f});
        Pane(mesh.Glow(Rgb(0x14a35f)), {4.4f, kHeight, -0.6f}, {7, 3.6f});
        Pane(mesh.Glow(kWhite), {4.4f, kHeight + 0.9f, -0.7f}, {5, 0.6f});
        mesh.Triangle({3.4f, kHeight, -0.7f}, {5.4f, kHeight, -0.7f}, {4.4f, kHeight - 1.3f, -0.7f});
    });
}

void Lamp(MeshBuilder& mesh, Rng&) {
    StreetLamp(mesh, kIronwork);
}

void Hydrant(MeshBuilder& mesh, Rng&) {
    mesh.Paint(Rgb(0xf23d4c)).Lathe({{0.35f, 0}, {0.3f, 1.3f}, {0, 1.6f}}, 5).Box({0, 1, 0}, {0.25f, 0.25f, 1});
}

void DressAvenue(Roadside& road) {
    road.Ground(kLawn);
    road.Rows(1, {10.2f, 10.2f}, Lamp);
    road.Rows(2, {13.6f, 13.6f}, LeafyTree);
    road.Rows(3, {17, 19},
              [](MeshBuilder& mesh, Rng& rng) { rng.Chance(0.85f) ? TownHouse(mesh, rng) : Billboard(mesh, rng); });
    road.Rows(1, {42, 70}, Tower);
}

void DressDowntown(Roadside& road) {
    road.Ground(kPaving);
    road.Rows(1, {10.2f, 10.2f}, Lamp);
    road.Rows(2, {13.4f, 13.4f}, Cypress);
    road.Rows(2, {17, 23}, Skyscraper);
    road.Rows(1, {52, 75}, Tower);
    if (road.IsOneIn(4)) road.Span(SignBridge);
}

void DressHighStreet(Roadside& road) {
    // Static, so that the lambda below can name it without a capture.
    static constexpr std::array kBlossom{Rgb(0xffa6cf), Rgb(0xff8fc0), Rgb(0xffd0e4)};
    road.Ground(kLawn);
    road.Rows(2, {13, 13}, [](MeshBuilder& mesh, Rng& rng) { Tree(mesh, rng.Pick(kBlossom)); });
    road.Rows(3, {18, 19}, Boutique);
    road.Rows(1, {44, 70}, Tower);
    if (road.rng.Chance(0.3f)) road.Scatter(1, {14, 34}, HotAirBalloon);
}

void DressNeon(Roadside& road) {
    road.Ground(kPaving);
    road.Rows(1, {10.2f, 10.2f}, Lamp);
    // A club's sign reaches 3.6 toward the road. With the fronts at 15.5 or more that is 11.9,
    // still beyond the lamps at 10.2.
    road.Rows(2, {15.5f, 17.5f}, NightClub);
    road.Rows(1, {42, 65}, Tower);
}

void TrimStreet(Roadside& road) {
    road.DeckRows(2, 10.6f, FlowerBox);
    road.DeckRows(1, 11, Hydrant);
    if (road.IsOneIn(3)) road.Crossing();
}

// Fields must be named in the order the road style declares them, as C++ demands. Those left out,
// such as lamplit in three of the districts, keep their defaults.
constexpr District kDistricts[]{
    {"avenue",
     {.asphalt = Rgb(0x596178),
      .kerb = Rgb(0xf0424f),
      .shoulder = Rgb(0xd9dce6),
      .barrierColor = Rgb(0xf4f6fb),
      .barrierAccent = Rgb(0x3d8bf5)},
     DressAvenue,
     TrimStreet},
    {"downtown",
     {.asphalt = Rgb(0x525b73),
      .edgeLine = Rgb(0xffd23f),
      .kerb = Rgb(0x2f7bf5),
      .shoulder = Rgb(0xe4e8f0),
      .barrierColor = Rgb(0xf4f6fb),
      .barrierAccent = Rgb(0xff7a1a)},
     DressDowntown,
     TrimStreet},
    {"high-street",
     {.asphalt = Rgb(0x64667f),
      .kerb = Rgb(0xff6fa8),
      .shoulder = Rgb(0xf2d9c0),
      .barrier = RoadStyle::Barrier::Rail,
      .barrierColor = kWhite,
      .barrierAccent = Rgb(0x17b978)},
     DressHighStreet,
     TrimStreet},
    {"neon",
     {.asphalt = Rgb(0x4c527a),
      .lamplit = Rgb(0xa884b4),
      .edgeLine = Rgb(0x5ff2ff),
      .kerb = Rgb(0xff3fb4),
      .shoulder = Rgb(0xa9aed6),
      .barrierColor = Rgb(0x5ff2ff),
      .barrierAccent = Rgb(0x4a3fb0)},
     DressNeon,
     TrimStreet},
};

}  // namespace

// Takes the whole array, so a new entry in kDistricts needs no change here.
const World kCity{.name = "city", .skyline = {Skyline::Form::Towers, Rgb(0x4f7fd0)}, .districts = kDistricts};

}  // namespace vantorq
