/*
 * Models the spoilers. BuildSpoiler mirrors what AddHalf builds from the centre line out to +x: a
 * support, a wing lofted through foils, and plates or fins at its end. The family picks the
 * combination, while family and step together set the height. Wings and plates set their own
 * paint, but blades and bare lofts take whatever was set last.
 */
#include "content/models/parts/PartStyle.h"

// The right half of a spoiler is modelled, and mirrored.
namespace vantorq {
namespace {

// The order must match the numbers in PartStyle::family.
enum Family { kBlade, kHoop, kPlated, kSwanNeck, kDoubleDeck, kSwept, kFinned, kFeathered };

/// A wing's cross-section at a point of its span, with the trailing edge raised. `roll` turns it toward upright.
Ring Foil(Vec3 center, float chord, float roll = 0) {
    Ring foil{{0, -0.06f, 0.5f}, {0, 0.07f, 0.3f}, {0, 0.1f, -0.2f},
              {0, 0.2f, -0.5f},  {0, 0.1f, -0.5f}, {0, -0.13f, 0.1f}};
    // The outline is in units of the chord, with the leading edge at z 0.5. Every foil has the
    // same six points in the same order, so that a loft can join any two.
    for (Vec3& point : foil) point = center + FromEuler(0, 0, roll) * point * chord;
    return foil;
}

/// From the centre line to `tip`, with a stripe across it for each step.
void AddWing(MeshBuilder& mesh, const PartStyle& style, Vec3 root, Vec3 tip, Vec2 chords) {
    // Fractions of the span at which the wing is cut. Step 2 gives 0, 0.12, 0.24, 0.36, 0.48 and
    // 1.
    std::vector<float> stations{0};
    for (int stripe = 0; stripe < style.step; ++stripe) {
        stations.insert(stations.end(), {0.12f + 0.24f * stripe, 0.24f + 0.24f * stripe});
    }
    stations.push_back(1);

    std::vector<Ring> foils;
    for (float along : stations) foils.push_back(Foil(Lerp(root, tip, along), Lerp(chords.x, chords.y, along)));
    // The stripes are the odd bays, between the two stations of each inserted pair. At step 0
    // there is just bay 0, in plain paint.
    mesh.Paint(style.paint).Loft(foils, {.surface = [&](int bay, int) { return bay % 2 ? style.metal : style.paint; }});
}

void AddPost(MeshBuilder& mesh, Surface surface, float height, float rake) {
    // Reaches from 0.1 below the origin, so that its foot sinks into the car, up to the wing's
    // height.
    mesh.Paint(surface).TaperedBox({0.45f, height / 2 - 0.05f, 0.04f}, {0.14f, height + 0.1f, 0.4f}, {0.8f, 0.6f},
                                   {0, -rake});
}

/// An upright plate, from an outline of (z, y) points round `center`.
void AddPlate(MeshBuilder& mesh, Surface surface, Vec3 center, const std::vector<Vec2>& outline, float size = 1,
              float lean = 0) {
    mesh.At(center, {0, 0, -lean}, Vec3(size), [&] {
        // Turns the outline's x into the car's z. This happens inside the lean, so the plate tips
        // outward about its own foot.
        mesh.At({}, {0, -90, 0}, [&] { mesh.Paint(surface).Extrude(outline, 0.06f); });
    });
}

void AddHalf(MeshBuilder& mesh, const PartStyle& style) {
    static const std::vector<Vec2> kEndPlate{
        {0.3f, -0.12f}, {0.26f, 0.06f}, {-0.2f, 0.2f}, {-0.36f, 0.2f}, {-0.28f, -0.12f}};
    static const std::vector<Vec2> kFin{{0.32f, -0.08f}, {-0.1f, 0.26f}, {-0.5f, 0.42f}, {-0.26f, -0.08f}};
    const float span = 0.85f + 0.02f * style.family, height = 0.28f + 0.025f * style.family + 0.02f * style.step;
    const Vec3 root{0, height, -0.1f}, tip{span, height, -0.1f};
    const Surface post = style.elite ? style.metal : PartStyle::kIron, edge = style.metal;

    // These two families bring their own supports below.
    if (style.family != kHoop && style.family != kSwanNeck) AddPost(mesh, post, height, 0.14f);
    // The feathered family has a shining feather at its tip already.
    if (style.elite && style.family != kFeathered) {
        AddBlade(mesh.Paint(style.light), tip - Vec3(0.14f, -0.02f, 0), 42, 0.42f);
    }
    switch (style.family) {
        case kBlade:
            AddWing(mesh, style, root, tip, {0.52f, 0.48f});
            AddPlate(mesh, edge, tip, kEndPlate, 0.85f);
            break;
        case kHoop: {
            const Vec3 bend = tip - kRight * 0.22f;
            AddWing(mesh, style, root, bend, Vec2(0.52f));
            // Goes on in the paint that AddWing left. The first foil equals the wing's last, so
            // the surface runs on without a step while the roll turns it down to the car.
            mesh.Loft({Foil(bend, 0.52f), Foil(tip - Vec3(0.06f, 0.08f, -0.02f), 0.55f, -50),
                       Foil({span, -0.1f, 0.1f}, 0.7f, -80)});
            mesh.Paint(edge).TaperedBox({0, height / 2 - 0.03f, -0.04f}, {0.08f, height + 0.06f, 0.3f}, {1, 0.7f});
            break;
        }
        case kPlated:
            AddWing(mesh, style, root, tip, Vec2(0.58f));
            AddPlate(mesh, style.elite ? edge : PartStyle::kRubber, tip, kEndPlate, 1.35f);
            break;
        case kSwanNeck:
            AddWing(mesh, style, root - kUp * 0.05f, tip, {0.66f, 0.55f});
            // The neck rises in front of the wing, passes over it and comes down on it from above.
            mesh.Paint(style.metal)
                .Tube({{0.42f, -0.1f, 0.3f},
                       {0.42f, height + 0.06f, 0.3f},
                       {0.42f, height + 0.2f, 0.1f},
                       {0.42f, height + 0.02f, -0.14f}},
                      0.055f, 4);
            AddPlate(mesh, style.paint, tip, kFin, 0.95f);
            break;
        case kDoubleDeck:
            for (Vec3 deck : {Vec3(0, -0.1f, 0.08f), Vec3(0, 0.18f, -0.14f)}) {
                AddWing(mesh, style, root + deck, tip + deck, Vec2(0.46f));
            }
            // At 1.5 times its size the plate spans -0.18 to 0.3 about the tip, which takes in
            // both decks, at -0.1 and 0.18.
            AddPlate(mesh, edge, tip, kEndPlate, 1.5f);
            break;
        case kSwept: {
            // The fin has to stand on this raised and swept end, not on the plain tip.
            const Vec3 end = tip + Vec3(0, 0.14f, -0.26f);
            AddWing(mesh, style, root + Vec3(0, -0.06f, 0.14f), end, {0.8f, 0.42f});
            AddPlate(mesh, edge, end, kFin, 0.85f, 28);
            break;
        }
        case kFinned:
            AddWing(mesh, style, root, tip, {0.72f, 0.6f});
            AddPlate(mesh, style.paint, tip, kFin, 1.2f, 10);
            AddPlate(mesh, edge, Lerp(root, tip, 0.3f) + kUp * 0.06f, kFin, 0.85f);
            break;
        default:
            // The wing stops 0.25 short of the tip and the feathers are rooted 0.28 short of it,
            // so they overlap. They fan out at 5, 41 and 77 degrees, each larger than the last.
            AddWing(mesh, style, root, tip - kRight * 0.25f, {0.7f, 0.6f});
            for (int feather = 0; feather < 3; ++feather) {
                AddPlate(mesh, feather == 1 ? style.light : style.paint, tip - Vec3(0.28f, -0.04f, 0), kFin,
                         1.2f + 0.1f * feather, 5 + 36.f * feather);
            }
    }
}

}  // namespace

void BuildSpoiler(MeshBuilder& mesh, const PartStyle& style) {
    // The smoothing angle is set before anything is added, and the mirroring supplies the left
    // half.
    mesh.Smooth(45).Mirrored([&] { AddHalf(mesh, style); });
}

}  // namespace vantorq
