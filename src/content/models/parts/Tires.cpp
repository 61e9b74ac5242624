/*
 * Builds car wheels as layers around the y axis: rubber first, then a rim or hubcap that closes
 * the hole in it, then spokes, hub and trim. The helpers share kFace, the height of the outer
 * face, and set their parts a few hundredths above or below it. Paint stays in force until the
 * next Paint, so a helper that sets none takes its caller's colour.
 */
#include "content/models/parts/PartModels.h"
#include "content/models/parts/PartStyle.h"

// A wheel is modelled lying down, face up, and then stood on its tread.
namespace vantorq {
namespace {

// The order counts: BuildTire multiplies the value into the rim radius, so moving an entry changes
// wheel sizes as well as which style gets which face.
enum Family { kHubcap, kSpoked, kSplitSpoked, kOffroad, kTurbine, kWhitewall, kBladed, kNeonDisc };

constexpr int kSides = 14;
constexpr float kFace = 0.2f;

void StandUp(MeshBuilder& mesh, const MeshBuilder::Shapes& wheel) {
    mesh.Smooth(40).At({}, {0, 0, -90}, wheel);
}

void AddRubber(MeshBuilder& mesh, float rim, float radius = kWheelRadius) {
    constexpr float kShoulder = 0.06f;
    mesh.Paint(PartStyle::kRubber).Disc({0, -kFace, 0}, -kUp, radius - kShoulder, kSides);
    // The profile climbs from the back edge round the tread and ends at the rim, where it leaves a
    // hole. What fills it has to start at the same radius and height, as AddRim and AddHubcap do.
    mesh.Lathe({{radius - kShoulder, -kFace},
                {radius, kShoulder - kFace},
                {radius, kFace - kShoulder},
                {radius - kShoulder, kFace},
                {rim, kFace}},
               kSides);
}

void AddRim(MeshBuilder& mesh, float rim, Surface lip, Surface dish) {
    mesh.Paint(lip).Lathe({{rim, kFace}, {rim - 0.035f, kFace + 0.02f}, {rim - 0.06f, kFace - 0.04f}}, kSides);
    mesh.Paint(dish).Disc({0, kFace - 0.04f, 0}, kUp, rim - 0.055f, kSides);
}

/// Ridges from the hub to the rim. `sweep` bends their ends aside.
void AddSpokes(MeshBuilder& mesh, int count, float rim, Vec2 halfWidths, float sweep = 0) {
    const auto section = [](float x, float y, float z, float half) {
        return Ring{{x - half, y - 0.035f, z}, {x, y, z}, {x + half, y - 0.035f, z}};
    };
    mesh.Around(kUp, count, [&] {
        mesh.Loft({section(0, kFace + 0.045f, 0.02f, halfWidths.x),
                   section(sweep, kFace + 0.015f, rim - 0.04f, halfWidths.y)},
                  {.closed = false});
    });
}

void AddHub(MeshBuilder& mesh, float radius, float height = 0.06f, float taper = 0.7f) {
    mesh.Lathe({{radius, kFace - 0.02f}, {radius * taper, kFace + height}, {0, kFace + height + 0.01f}}, 7);
}

void AddHubcap(MeshBuilder& mesh, float rim, int holes) {
    mesh.Lathe({{rim, kFace}, {rim - 0.04f, kFace + 0.025f}, {0, kFace + 0.025f}}, kSides);
    mesh.Paint(PartStyle::kSoot).Around(kUp, holes, [&] {
        mesh.Disc({0, kFace + 0.032f, rim * 0.6f}, kUp, 0.048f, 6);
    });
}

void AddFace(MeshBuilder& mesh, const PartStyle& style, float rim) {
    const int step = style.step;
    if (style.family == kHubcap) return AddHubcap(mesh.Paint(style.paint), rim, 4 + step);

    const bool paintedDish = style.family == kOffroad || style.family == kWhitewall;
    AddRim(mesh, rim, style.family == kSpoked ? style.metal : style.paint,
           paintedDish ? style.paint : PartStyle::kSoot);
    mesh.Paint(paintedDish ? style.metal : style.paint);
    switch (style.family) {
        case kSpoked: AddSpokes(mesh, 4 + step, rim, {0.075f, 0.08f}); break;
        case kSplitSpoked:
            // The two sets share their roots and part toward the rim. Their ends lie 0.06 to
            // either side with a half width of 0.035, which leaves a slit of 0.05.
            for (float sweep : {-0.06f, 0.06f}) AddSpokes(mesh, 4 + step, rim - 0.005f, {0.045f, 0.035f}, sweep);
            break;
        case kOffroad: AddSpokes(mesh, 5 + step, rim, {0.09f, 0}); break;
        case kTurbine: AddSpokes(mesh, 8 + step, rim - 0.025f, {0.04f, 0.065f}, 0.13f); break;
        case kWhitewall: AddSpokes(mesh, 8 + 2 * step, rim, {0.02f, 0.02f}); break;
        case kBladed:
            AddSpokes(mesh, 4 + step, rim, {0.11f, 0.07f}, -0.08f);
            // A second, metal layer 0.03 higher bends the other way. Its rim + 0.06, less the 0.04
            // taken off in AddSpokes, puts the pointed tips 0.02 beyond the rim.
            mesh.At({0, 0.03f, 0}, [&] {
                AddSpokes(mesh.Paint(style.metal), 4 + step, rim + 0.06f, {0.08f, 0}, 0.2f);
            });
            break;
        default: AddSpokes(mesh.Paint(style.light), 5 + step, rim, {0.025f, 0.06f}, 0.05f); break;
    }
}

}  // namespace

void BuildStockWheel(MeshBuilder& mesh) {
    constexpr float kRim = 0.29f;
    StandUp(mesh, [&] {
        AddRubber(mesh, kRim);
        AddHubcap(mesh.Paint(Rgb(0xb4bcc9), 0.6f), kRim, 5);
        AddHub(mesh.Paint(PartStyle::kSteel), 0.09f);
    });
}

void BuildDistantWheel(MeshBuilder& mesh, Color face) {
    constexpr int kFewSides = 10;
    mesh.Smooth().Paint({.color = PartStyle::kRubber.color, .tint = 0});
    mesh.Cylinder(kRight * -kFace, kRight * kFace, kWheelRadius, kFewSides);
    mesh.Paint({.color = face, .tint = 0}).Disc(kRight * (kFace + 0.015f), kRight, kWheelRadius * 0.62f, kFewSides);
}

void BuildTire(MeshBuilder& mesh, const PartStyle& style) {
    const bool knobbly = style.family == kOffroad, whitewall = style.family == kWhitewall;
    // kSpoked gives 0.31 + 0.006 = 0.316 and kNeonDisc, the largest, 0.352.
    const float rim = knobbly || whitewall ? 0.29f : 0.31f + 0.006f * style.family;
    StandUp(mesh, [&] {
        // The off-road carcass is 0.04 smaller to let the tread blocks stand out: their outer face
        // is at kWheelRadius - 0.045 + 0.055, or 0.01 beyond the nominal radius.
        AddRubber(mesh, rim, kWheelRadius - (knobbly ? 0.04f : 0));
        AddFace(mesh, style, rim);
        const bool spiked = style.family == kBladed || style.elite;
        AddHub(mesh.Paint(style.metal), 0.095f, spiked ? 0.2f : 0.07f, spiked ? 0.1f : 0.7f);

        if (style.elite || style.family == kNeonDisc) {
            mesh.Paint(style.light).Lathe({{kWheelRadius + 0.005f, -0.03f}, {kWheelRadius + 0.005f, 0.03f}}, kSides);
        }
        if (knobbly) {
            mesh.Paint(PartStyle::kRubber).Around(kUp, 9, [&] {
                mesh.Box({0, 0, kWheelRadius - 0.045f}, {0.15f, 2 * kFace + 0.03f, 0.11f});
            });
        }
        if (whitewall || style.family == kNeonDisc || style.elite) {
            const float y = kFace + 0.008f;
            mesh.Paint(style.family == kNeonDisc && !style.elite ? style.light : style.metal);
            // The ring floats 0.008 above the sidewall so that the two don't flicker. Its inner
            // edge has to stay inside the outer one: at most 0.352 + 0.012 = 0.364 against 0.39,
            // and 0.302 against 0.34 off-road.
            mesh.Lathe({{knobbly ? 0.34f : 0.39f, y}, {rim + 0.012f, y}}, kSides);
        }
    });
}

}  // namespace vantorq
