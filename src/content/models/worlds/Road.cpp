/*
 * Builds the road itself: asphalt, painted lines, kerbs, barriers and shoulders, in slabs whose
 * colours alternate. A stretch is modelled in two parts, the main one and the trim, and each makes
 * its own Roadside, lays what the district's RoadStyle asks for and then hands over to the
 * district's own function, `dress` or `trim`. The drift surface uses neither style nor Roadside
 * and samples the span directly. Heights are stacked: asphalt at 0, paint just above it, the drift
 * surface above both.
 */
#include "content/models/worlds/Road.h"

#include "content/models/worlds/Roadside.h"
#include "content/models/worlds/World.h"

namespace vantorq {
namespace {

constexpr float kSlab = 5;
constexpr float kPaintHeight = 0.02f;
constexpr float kLaneWidth = 4;
constexpr float kLineWidth = 0.22f;
constexpr float kEdgeLineX = 7.65f;
constexpr float kShoulderEdge = 11.5f;

Color AsphaltAt(const RoadStyle& style, float share) {
    // The lamplit colour is full at the middle of the stretch and gone about 0.3 of its length to
    // either side: a share of 0.25 gives 1 - 0.825 = 0.175. Both ends are plain asphalt, so
    // neighbouring stretches meet in the same colour. Without `lamplit` both ends of the blend are
    // equal.
    return Lerp(style.asphalt, style.lamplit.value_or(style.asphalt), Clamp01(1 - std::abs(share - 0.5f) * 3.3f));
}

void AddSurface(Roadside& road, const RoadStyle& style, float verge) {
    // Rounds to an even count of at least two, so that the alternation carries on across the seam
    // into the next stretch. A length of 47 gives 10 slabs of 4.7.
    const int slabs = 2 * std::max(1, RoundToInt(road.Length() / kSlab / 2));
    for (int i = 0; i < slabs; ++i) {
        const float start = road.Length() * i / slabs, end = road.Length() * (i + 1) / slabs;
        const auto lay = [&](Color color, float x, float width, float y) {
            const Vec2 left{x - width / 2, y}, right{x + width / 2, y};
            road.mesh.Paint(color).Quad(road.OnRoad(start, left), road.OnRoad(end, left), road.OnRoad(end, right),
                                        road.OnRoad(start, right));
        };
        const bool even = i % 2 == 0;
        const float kerbWidth = kBarrierX - kRoadHalfWidth;

        // Lamplit asphalt keeps one shade throughout, so that the gradient runs on unbroken from
        // slab to slab.
        const float shade = even || style.lamplit ? 1 : 0.975f;
        // The end of the slab comes first here: the painted colour belongs to the two corners at
        // `end`, and the last argument to the two at `start`.
        road.mesh.Paint(AsphaltAt(style, end / road.Length()).Shaded(shade))
            .GradientQuad(road.OnRoad(end, {-kRoadHalfWidth, 0}), road.OnRoad(end, {kRoadHalfWidth, 0}),
                          road.OnRoad(start, {kRoadHalfWidth, 0}), road.OnRoad(start, {-kRoadHalfWidth, 0}),
                          AsphaltAt(style, start / road.Length()).Shaded(shade));
        for (float side : {-1.f, 1.f}) {
            lay(style.edgeLine, side * kEdgeLineX, kLineWidth, kPaintHeight);
            lay(even ? style.kerb : kWhite, side * (kRoadHalfWidth + kerbWidth / 2), kerbWidth, 0);
            if (verge > 0) lay(style.shoulder.Shaded(even ? 1 : 0.94f), side * (kBarrierX + verge / 2), verge, 0);
        }
        // Lane lines on even slabs only make dashes of one slab with gaps of one slab.
        if (!even) continue;
        for (float x : {-kLaneWidth, 0.f, kLaneWidth}) lay(kWhite, x, kLineWidth, kPaintHeight);
    }
}

// Three bands make the face, the top and the back. The back slopes down and outward, is seen
// least, and so gets one colour and longer slabs.
void AddWall(Roadside& road, const RoadStyle& style) {
    const Vec2 inner{kBarrierX + 0.15f, 0.85f}, outer{kBarrierX + 0.55f, 0.85f};
    road.Band({kBarrierX, 0}, inner, style.barrierColor, style.barrierAccent, kSlab);
    road.Band(inner, outer, style.barrierColor, style.barrierAccent, kSlab);
    road.Band(outer, {kBarrierX + 0.7f, 0}, style.barrierColor, style.barrierColor, 2.5f * kSlab);
}

void AddRail(Roadside& road, const RoadStyle& style) {
    const Vec2 low{kBarrierX, 0.55f}, high{kBarrierX + 0.1f, 1.05f}, back{kBarrierX + 0.3f, 0.55f};
    road.Band(low, high, style.barrierColor, style.barrierColor.Shaded(0.93f), kSlab);
    road.Band(high, back, style.barrierColor, style.barrierColor, 2.5f * kSlab);
}

void AddRailPosts(Roadside& road, const RoadStyle& style) {
    // At 9.2 the posts stand behind the rail, whose face starts at 8.8. They belong to the trim,
    // so the rail is modelled without them.
    road.DeckRows(6, kBarrierX + 0.4f, [&](MeshBuilder& mesh, Rng&) {
        mesh.Paint(style.barrierAccent).Box({0, 0.55f, 0}, {0.3f, 1.3f, 0.3f});
    });
}

}  // namespace

void ModelRoadStretch(MeshBuilder& mesh, const PathSpan& span, Setting setting, uint64_t seed, float verge) {
    Roadside road(mesh, span, setting.world, seed, verge);
    const RoadStyle& style = setting.district.road;
    AddSurface(road, style, verge);
    style.barrier == RoadStyle::Barrier::Wall ? AddWall(road, style) : AddRail(road, style);
    road.Band({kBarrierX, 0}, {kShoulderEdge, 0}, style.shoulder, style.shoulder.Shaded(0.95f), kSlab);
    // A steep skirt from the shoulder's edge to 4 below the road, which hides the drop to the
    // lower ground or water.
    road.Band({kShoulderEdge, 0}, {kShoulderEdge + 0.2f, -4}, style.shoulder, style.shoulder, 2.5f * kSlab);
    setting.district.dress(road);
}

void ModelRoadTrim(MeshBuilder& mesh, const PathSpan& span, Setting setting, uint64_t seed, float verge) {
    // The inverted seed gives the trim other random draws than the stretch. It also changes
    // IsOneIn: with a count of 4 it holds here for seed 0, but in `dress` for seed 3.
    Roadside road(mesh, span, setting.world, ~seed, verge);
    const RoadStyle& style = setting.district.road;
    if (style.barrier == RoadStyle::Barrier::Rail) AddRailPosts(road, style);
    setting.district.trim(road);
}

void ModelDriftSurface(MeshBuilder& mesh, const PathSpan& span) {
    // Clears the painted lines at 0.02 and also the marks that Roadside lays at 0.035.
    constexpr float kLift = 3 * kPaintHeight;
    for (const PathSpan& slab : span.Split(kSlab)) {
        const SplineSample start = slab.At(0), end = slab.At(slab.Length());
        const auto lay = [&](int section, float left, float right) {
            mesh.Section(section).Paint(kWhite).Quad(start.Beside({left, kLift}), end.Beside({left, kLift}),
                                                     end.Beside({right, kLift}), start.Beside({right, kLift}));
        };
        lay(0, -kRoadHalfWidth, kRoadHalfWidth);
        lay(1, -kBarrierX, -kRoadHalfWidth);
        lay(1, kRoadHalfWidth, kBarrierX);
    }
}

}  // namespace vantorq
