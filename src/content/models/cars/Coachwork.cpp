/*
 * Builds a car's shell and cabin by working out cross-sections of the right half at chosen places
 * along z, skinning them and mirroring the result. The constructor samples the shell's sections
 * once, from tail to nose, into `sections_`. The shell is skinned from these, and OnSide and OnTop
 * interpolate in them, so that patches and the cabin's foot follow the flat-sided mesh and not the
 * smooth formulas behind it. A strip of skin goes by the number of the section point it starts
 * from, and the livery picks its surface by that number.
 */
#include "content/models/cars/Coachwork.h"

#include "content/models/parts/PartModels.h"

namespace vantorq {
namespace {

using namespace Finishes;

constexpr float kArchRadius = kWheelRadius + 0.08f;
constexpr float kWellDepth = 0.46f;
/// The ends are rounded off over this length.
constexpr float kEndRound = 0.27f;
constexpr float kStripeOuterX = 0.3f, kStripeInnerX = 0.07f;
/// How far each layer of patches stands off the shell.
constexpr float kPatchLift = 0.012f;

// The corners go round the patch, so the far edge runs from corner 3 to corner 2. Taken from 2 to
// 3, it would make the patch cross over itself.
Vec2 Within(const Coachwork::Patch& corners, float u, float v) {
    return Lerp(Lerp(corners[0], corners[1], u), Lerp(corners[3], corners[2], u), v);
}

/// A grid fine enough to follow the shell, facing `outward` whichever way round its corners were given.
void AddPatch(MeshBuilder& mesh, const Coachwork::Patch& corners, Vec3 outward,
              const std::function<Vec3(Vec2)>& place) {
    constexpr float kCell = 0.22f;
    const auto cells = [&](int a, int b, int c, int d) {
        // The longer of two opposite edges sets the count, and a tiny patch still gets one cell.
        // Edges of 0.5 and 0.3 give 0.5 / 0.22 = 2.27, so 3 cells.
        return std::max(
            1, CeilToInt(std::max(Distance(corners[a], corners[b]), Distance(corners[c], corners[d])) / kCell));
    };
    const int columns = cells(0, 1, 3, 2), rows = cells(0, 3, 1, 2);

    std::vector<Ring> grid(rows + 1);
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            grid[row].push_back(place(Within(corners, Ratio(column, columns), Ratio(row, rows))));
        }
    }
    // The cross product of the two diagonals tells which way the grid faces. Reversing the rows
    // turns it over without moving a point.
    const Vec3 normal = cross(grid.back().back() - grid[0][0], grid[0].back() - grid.back()[0]);
    if (dot(normal, outward) < 0) std::ranges::reverse(grid);
    mesh.Loft(grid, {.closed = false});
}

/// Where a run of points that rises along `axis` reaches `value`.
Vec3 Crossing(const Ring& run, int axis, float value) {
    // The search stops at the last pair of points, so a value beyond the run is still measured
    // against that pair. A run needs at least two points.
    size_t next = 1;
    while (next + 1 < run.size() && run[next][axis] < value) ++next;
    return Lerp(run[next - 1], run[next], InverseLerp(run[next - 1][axis], run[next][axis], value));
}

/// Skins the right half's sections, which run from the side to the centre line and follow each other toward the nose.
void AddHalfSkin(MeshBuilder& mesh, std::vector<Ring> sections, const std::function<Surface(int, int)>& surface) {
    // Reversing each section also reverses the strip numbers, so they are turned back before
    // `surface` sees them. With ten points `lastStrip` is 8, and the strip lofted first, next to
    // the centre line, is reported as 8, which is kStripeInner.
    const int lastStrip = static_cast<int>(sections[0].size()) - 2;
    for (Ring& section : sections) std::ranges::reverse(section);
    mesh.Loft(sections,
              {.closed = false, .surface = [&](int row, int strip) { return surface(row, lastStrip - strip); }});
}

}  // namespace

// Keeps a reference to the design, which must outlive this object. `detail_` has to be set before
// the body runs, because Stations reads it.
Coachwork::Coachwork(const CarDesign& carDesign, Detail level)
    : design(carDesign), shape(SilhouetteOf(carDesign.style)), detail_(level) {
    for (float z : Stations()) sections_.push_back(SectionAt(z));
}

std::vector<float> Coachwork::Stations() const {
    // Across an arch, as shares of its radius. The outermost stand on the sill.
    const std::vector<float> arch = IsDistant() ? std::vector{-1.02f, -0.55f, 0.55f, 1.02f}
                                                : std::vector{-1.02f, -0.85f, -0.48f, 0.f, 0.48f, 0.85f, 1.02f};
    std::vector<float> stations{shape.tail, shape.nose};
    for (float axle : {shape.rearAxle, shape.frontAxle}) {
        for (float share : arch) stations.push_back(axle + share * kArchRadius);
    }
    if (!IsDistant()) {
        stations.insert(stations.end(),
                        {shape.tail + 0.08f, shape.nose - 0.08f, shape.nose - kEndRound,
                         Lerp(shape.rearAxle, shape.frontAxle, 0.38f), Lerp(shape.rearAxle, shape.frontAxle, 0.62f)});
    }
    // The stations were gathered by purpose and not by place. Skinning joins neighbours in the
    // list and MeshSectionAt searches it forward, so both need z to rise.
    std::ranges::sort(stations);
    return stations;
}

Ring Coachwork::SectionAt(float z) const {
    const float fromAxle = std::min(std::abs(z - shape.frontAxle), std::abs(z - shape.rearAxle));
    const float toEnd = std::min(shape.nose - z, z - shape.tail);
    // Is 1 at the very end and 0 from two kEndRound inward. The cube keeps most of the bend close
    // to the end: at 0.27 from it the value is only 0.125.
    const float rounding = std::pow(1 - Clamp01(toEnd / (2 * kEndRound)), 3.f);
    // The second factor keeps the waist out of the overhangs, which are shorter than 1.2 in every
    // silhouette.
    const float amidships = glm::smoothstep(kArchRadius * 0.8f, 1.2f, fromAxle) * (toEnd > 1.2f);
    // The switch from tail to nose at z = 0 leaves no step, since `rounding` is 0 that far from
    // both ends.
    const float width =
        shape.halfWidth * Lerp(1, z > 0 ? shape.noseWidth : shape.tailWidth, rounding) - shape.waist * amidships;

    const bool inArch = fromAxle < kArchRadius;
    // Inside an arch the hem follows a circle centred at the height of the wheel's centre. Over
    // the axle it is kWheelRadius + kArchRadius high.
    const float hem = inArch ? kWheelRadius + std::sqrt(kArchRadius * kArchRadius - fromAxle * fromAxle)
                             : shape.sill + 0.06f * rounding;
    const float flare = shape.flare * (1 - glm::smoothstep(kArchRadius, kArchRadius + 0.25f, fromAxle));
    const float deck = shape.deck.Evaluate(z) - 0.08f * rounding * rounding;
    // The wings form a hump over each axle that falls with the square of the distance: half a unit
    // away it is 0.105 lower. Where it would sink too far, the shoulder stays 0.07 below the deck.
    const float shoulder = std::max(deck - 0.07f, shape.wings - 0.42f * fromAxle * fromAxle);
    const float skirt = hem + (inArch ? 0.045f : 0.1f);
    // The crease and the hip keep a fixed drop from the point above them, but never go below
    // halfway to the skirt. Over an arch, where the skirt is high, this keeps the heights in
    // rising order, which the search in OnSide relies on.
    const float crease = std::max(shoulder - 0.12f, Lerp(skirt, shoulder, 0.5f));
    const float hip = std::max(crease - 0.1f, Lerp(skirt, crease, 0.5f));
    const float wing = std::max(deck - 0.025f, shoulder + 0.015f);

    // The order must match the enum Point, because the callers pick points out of the ring by
    // those names.
    return {{width - kWellDepth, hem, z}, {width + flare - 0.03f, hem, z},
            {width + flare, skirt, z},    {width + flare * 0.4f, hip, z},
            {width - 0.015f, crease, z},  {width - 0.11f, shoulder, z},
            {width - 0.34f, wing, z},     {kStripeOuterX, deck, z},
            {kStripeInnerX, deck, z},     {0, deck, z}};
}

// Finds the pair of stations around z and blends them point by point. SectionAt would give the
// ideal shape instead, which can lie above or below the flat facets and let a patch sink into
// them.
Ring Coachwork::MeshSectionAt(float z) const {
    size_t next = 1;
    while (next + 1 < sections_.size() && sections_[next][0].z < z) ++next;
    const Ring &before = sections_[next - 1], &after = sections_[next];
    Ring section(before.size());
    const float share = InverseLerp(before[0].z, after[0].z, z);
    for (size_t i = 0; i < section.size(); ++i) section[i] = Lerp(before[i], after[i], share);
    return section;
}

// Searches by height from the hem to the shoulder. The well point is left out because it is as
// high as the hem, so the flank would not rise between them.
Vec3 Coachwork::OnSide(float z, float y) const {
    const Ring section = MeshSectionAt(z);
    return Crossing({section.begin() + kHem, section.begin() + kWing}, 1, y);
}

// Searches by x from the centre line out to the crease, so the section is read backwards. The
// points below the crease are left out, as x no longer grows steadily there.
Vec3 Coachwork::OnTop(float x, float z) const {
    const Ring section = MeshSectionAt(z);
    return Crossing({section.rbegin(), section.rend() - kCrease}, 0, x);
}

// The roof bulges along a half sine that peaks midway: a swell of 0.04 lifts it by 0.028 there. An
// open car has no roof, so the deck stands in for it.
Vec3 Coachwork::OnRoof(float z) const {
    const Silhouette::Cabin& cabin = shape.cabin;
    if (cabin.open) return OnTop(0, z);
    const float along = InverseLerp(cabin.roofRear, cabin.roofFront, z);
    return {0, cabin.height - design.chop + cabin.swell * 0.7f * std::sin(kPi * along), z};
}

std::pair<Vec2, Vec2> Coachwork::Doors() const {
    constexpr float kClearance = kArchRadius + 0.07f;
    return {{shape.rearAxle + kClearance, shape.sill + 0.14f}, {shape.frontAxle - kClearance, SectionAt(0)[kCrease].y}};
}

Bounds Coachwork::EndFace(float z) const {
    const Ring section = SectionAt(z);
    return {{-section[kHip].x, section[kHem].y, z}, {section[kHip].x, section[kShoulder].y, z}};
}

Surface Coachwork::Accent() const {
    return Fixed(design.accent, 0.7f, design.Has(Extra::kNeon) ? 0.9f : 0);
}

// A single stripe takes both strips and is 0.6 wide across the car. Twin stripes take only the
// outer ones, leaving a gap of 0.14 between two bands of 0.23.
Surface Coachwork::StripeOr(Surface plain, bool outerStrip) const {
    const bool single = design.livery == Livery::CentreStripe || design.livery == Livery::Roundel;
    return single || (design.livery == Livery::TwinStripes && outerStrip) ? Accent() : plain;
}

Surface Coachwork::ShellSurface(int strip) const {
    switch (strip) {
        case kWell: return kHollow;
        case kHem: return design.Has(Extra::kNeon) ? Accent() : kPlastic;
        case kSkirt: return design.livery == Livery::TwoTone ? Accent() : kPaint;
        case kHip: return design.livery == Livery::SideLine ? Accent() : kPaint;
        case kStripeOuter: return StripeOr(kPaint, true);
        case kStripeInner: return StripeOr(kPaint, false);
        default: return kPaint;
    }
}

void Coachwork::AddShell(MeshBuilder& mesh) const {
    // A distant shell drops the hip, the wing and both stripe points, and with them the side line
    // and the centre stripes. Surfaces are looked up through `kept`, so the remaining strips keep
    // their numbers.
    const std::vector<int> kept = IsDistant() ? std::vector<int>{kWell, kHem, kSkirt, kCrease, kShoulder, kCentre}
                                              : std::vector<int>{kWell,     kHem,  kSkirt,       kHip,         kCrease,
                                                                 kShoulder, kWing, kStripeOuter, kStripeInner, kCentre};
    std::vector<Ring> sections;
    for (const Ring& full : sections_) {
        Ring& section = sections.emplace_back();
        for (int point : kept) section.push_back(full[point]);
    }

    mesh.Smooth(42).Mirrored([&] {
        AddHalfSkin(mesh, sections, [&](int, int strip) { return ShellSurface(kept[strip]); });
        for (Ring end : {sections.front(), sections.back()}) {
            const Vec3 foot{0, end[0].y, end[0].z};
            // The tail cap must face backwards, so its outline runs the other way round from the
            // nose's.
            if (foot.z < 0) std::ranges::reverse(end);
            end.insert(end.begin(), foot);
            mesh.Paint(kPaint).Polygon(end);
        }
    });

    // The floor pan, which stops the eye from passing through the arches.
    const float top = std::min(shape.deck.Evaluate(shape.frontAxle + kArchRadius) - 0.06f, kWheelRadius + kArchRadius);
    // The pan reaches 0.03 past the inner edge of the wells, and its top stays below the deck at
    // the front of the arches so that it does not show through the bonnet.
    mesh.Paint(kHollow).Box({0, (shape.sill + top) / 2, (shape.frontAxle + shape.rearAxle) / 2},
                            {2 * (shape.halfWidth - kWellDepth + 0.03f), top - shape.sill,
                             shape.frontAxle - shape.rearAxle + 2 * kArchRadius});
}

// `rise` runs from 0, flat on the deck, to 1 under the roof.
Ring Coachwork::CabinSection(float z, float rise) const {
    // The foot is sunk 0.03 into the deck so that no gap opens beneath it. An open cabin takes its
    // height directly, since OnRoof would return the deck.
    const Silhouette::Cabin& cabin = shape.cabin;
    const float footX = std::min(SectionAt(0)[kShoulder].x - 0.04f, cabin.roofHalfWidth + 0.3f);
    const float deck = OnTop(0, z).y, foot = std::min(OnTop(footX, z).y, deck) - 0.03f;
    const float top = Lerp(deck, cabin.open ? cabin.height : OnRoof(z).y, rise);
    const float edgeX = Lerp(footX - 0.06f, cabin.roofHalfWidth, rise), edge = Lerp(foot + 0.04f, top - 0.05f, rise);

    Ring section{{footX, foot, z},
                 {footX - 0.015f, foot + 0.08f * rise, z},
                 {edgeX + 0.055f, edge - 0.075f * rise, z},
                 {edgeX - 0.04f, edge + 0.012f, z},
                 {kStripeOuterX, top, z},
                 {kStripeInnerX, top, z},
                 {0, top, z}};
    // The screens wrap round: their sides lie nearer the middle of the cabin than their centres.
    const float along = InverseLerp(cabin.rear, cabin.front, z) * 2 - 1;
    for (Vec3& point : section) point.z -= along * (0.1f + cabin.swell) * std::pow(point.x / footX, 2.f);
    return section;
}

// Walks from the rear screen's foot to the windscreen's, adding a section at each change of glass
// or paint. The seven points of a section bound the six strips named here.
void Coachwork::AddCabin(MeshBuilder& mesh) const {
    if (shape.cabin.open) return AddCockpit(mesh);
    enum Strip { kFoot, kSideGlass, kRail, kTop, kOuterStripe, kInnerStripe };
    struct Bay {
        bool screen, window;
    };

    const Silhouette::Cabin& cabin = shape.cabin;
    std::vector<Ring> sections{CabinSection(cabin.rear, 0)};
    std::vector<Bay> bays;
    // Each call closes the bay that began at the previous section. There is thus one bay fewer
    // than sections, and the row number finds its bay directly.
    const auto reach = [&](float z, float rise, Bay bay) {
        sections.push_back(CabinSection(z, rise));
        bays.push_back(bay);
    };

    const bool canopy = cabin.blindShare == 0;
    const float halfway = 0.5f + 1.6f * cabin.swell, pillar = 0.1f;
    if (!IsDistant()) reach((cabin.rear + cabin.roofRear) / 2, halfway, {true, false});
    reach(cabin.roofRear, 1, {true, false});
    const float glassRear = Lerp(cabin.roofRear, cabin.roofFront, cabin.blindShare);
    // Without a blind share this bay would have no length, so a canopy leaves it out.
    if (!canopy) reach(glassRear, 1, {false, false});
    // A roof from -1 to 0.28 with a blind share of 0.06 and two windows has glass from -0.923 and
    // a pitch of 0.602. The second window starts 0.1 late to leave a pillar. At least one window
    // is needed, as the loop is what brings the roof to `roofFront`.
    const float pitch = (cabin.roofFront - glassRear) / cabin.sideWindows;
    for (int window = 0; window < cabin.sideWindows; ++window) {
        const float start = glassRear + pitch * window;
        if (window > 0) reach(start + pillar, 1, {false, false});
        // A single window would otherwise span the whole roof in one flat piece, so a section in
        // the middle lets it follow the swell.
        if (cabin.sideWindows == 1) reach(start + pitch / 2, 1, {false, true});
        reach(start + pitch, 1, {false, true});
    }
    if (!IsDistant()) reach((cabin.roofFront + cabin.front) / 2, halfway, {true, true});
    reach(cabin.front, 0, {true, true});

    const Surface roof = design.Has(Extra::kAccentRoof) ? Accent() : kPaint;
    // The order of the tests matters: foot, sides and rails are settled before the screens, which
    // leaves painted rails beside the glass unless the car has a canopy.
    const auto surface = [&](int row, int strip) {
        const Bay bay = bays[row];
        if (strip == kFoot) return kPaint;
        if (strip == kSideGlass) return bay.window ? kGlass : roof;
        if (strip == kRail) return canopy && bay.window ? kGlass : roof;
        if (bay.screen) return kGlass;
        return strip == kTop ? roof : StripeOr(roof, strip == kOuterStripe);
    };
    mesh.Smooth(canopy ? 60 : 38).Mirrored([&] { AddHalfSkin(mesh, sections, surface); });
}

void Coachwork::AddCockpit(MeshBuilder& mesh) const {
    constexpr Surface kLeather = Fixed(0xc9793f, 0.2f);
    const Silhouette::Cabin& cabin = shape.cabin;
    const Ring top = CabinSection(cabin.roofFront, 1), foot = CabinSection(cabin.front, 0);
    const Ring upper{top[3], top[4], top[6]}, lower{foot[0], foot[4], foot[6]};
    const float floor = OnTop(0, cabin.rear).y;

    mesh.Smooth().Mirrored([&] {
        // The pane is lofted once in each order so that it shows from in front and from the seats.
        mesh.Paint(Fixed(0x69b4e8, 1)).Loft({upper, lower}, {.closed = false}).Loft({lower, upper}, {.closed = false});
        mesh.Paint(kChrome).Tube({lower[0], upper[0], upper[1], upper[2]}, 0.035f, 4);
        mesh.Paint(kHollow);
        AddTopPatch(mesh,
                    {{{0, cabin.rear + 0.15f},
                      {0.7f, cabin.rear + 0.2f},
                      {0.72f, cabin.roofFront + 0.15f},
                      {0, cabin.front - 0.08f}}},
                    2);
        mesh.At({0.37f, floor, cabin.rear + 0.32f}, {-14, 0, 0}, [&] {
            mesh.Paint(kLeather).TaperedBox({0, 0.14f, 0}, {0.52f, 0.42f, 0.2f}, {0.6f, 0.7f});
            mesh.Box({0, -0.02f, 0.3f}, {0.48f, 0.06f, 0.45f});
        });
        mesh.Paint(kPaint).Cone({0.37f, floor + 0.03f, cabin.rear + 0.14f}, {0.37f, floor - 0.1f, cabin.rear - 0.7f},
                                0.28f, 0.08f);
    });
    if (IsDistant()) return;
    // Added outside the mirrored part, because there is only one steering wheel, on the left.
    mesh.At({-0.37f, floor + 0.12f, cabin.roofFront - 0.12f}, {-60, 0, 0},
            [&] { mesh.Paint(kPlastic).Torus({}, 0.16f, 0.03f, 8, 3); });
}

void Coachwork::AddSidePatch(MeshBuilder& mesh, const Patch& corners, int layer) const {
    AddPatch(mesh, corners, kRight, [&](Vec2 at) { return OnSide(at.x, at.y) + Vec3(kPatchLift * layer, 0, 0); });
}

// A higher layer lies over a lower one: layer 1 floats 0.0192 above the deck and layer 2 0.0312.
void Coachwork::AddTopPatch(MeshBuilder& mesh, const Patch& corners, int layer) const {
    AddPatch(mesh, corners, kUp, [&](Vec2 at) { return OnTop(at.x, at.y) + kUp * (kPatchLift * (layer + 0.6f)); });
}

}  // namespace vantorq
