/*
 * Turns positions given as a distance along the road and an offset from its centre line into
 * points in the world, and lays bands, ground, models and marks there. OnRoad is the base: Beside
 * adds the verge to it, and OnGround lowers that to the land or the sea. Models go through Stand,
 * which turns them to the road. Ground, scattering, stains and the models themselves draw from one
 * shared `rng`, so an added or reordered draw changes everything laid after it.
 */
#include "content/models/worlds/Roadside.h"

#include <array>

#include "content/models/worlds/Road.h"
#include "content/models/worlds/World.h"

namespace vantorq {
namespace {

constexpr std::array kSides{-1.f, 1.f};
/// Further out than this, scenery is shifted along x in place of square to the road, so that bends never fold it.
constexpr float kSquareReach = 24;
// The land lies this far below the road, so it can run in under the shoulder from x = 9 without
// showing through.
constexpr float kGroundDepth = 0.25f;
constexpr std::array kGroundEdges{9.f, 17.f, 28.f, 46.f, 80.f, 150.f, 330.f};
constexpr int kGroundRows = 3;
/// Of marks above the asphalt, which must clear its slabs on a hill.
constexpr float kMarkHeight = 0.035f;

}  // namespace

// `world` is kept by reference and must outlive this object. The seed is stored as well as fed to
// `rng`, because IsOneIn needs the number itself.
Roadside::Roadside(MeshBuilder& builder, const PathSpan& span, const World& world, uint64_t seed, float verge)
    : mesh(builder), rng(seed), span_(span), world_(world), seed_(seed), verge_(verge) {}

Vec3 Roadside::OnRoad(float along, Vec2 offset) const {
    const SplineSample sample = span_.At(along);
    // At x = 80 the first 24 units go square to the road and the other 56 along the world's x
    // axis.
    const float square = Clamp(offset.x, -kSquareReach, kSquareReach);
    return sample.position + sample.right * square + kRight * (offset.x - square) + kUp * offset.y;
}

Vec3 Roadside::Beside(float along, Vec2 offset) const {
    // The sign of 0 is 0, so a point on the centre line stays put. With a verge of 3, x = 9
    // becomes 12 and -9 becomes -12.
    return OnRoad(along, {offset.x + glm::sign(offset.x) * verge_, offset.y});
}

Vec3 Roadside::OnGround(float along, float x) const {
    Vec3 point = Beside(along, {x, -kGroundDepth});
    // Sea level is an absolute height, so water stays flat however the road climbs.
    point.y = world_.seaLevel.value_or(point.y);
    return point;
}

void Roadside::SideQuad(float side, Vec3 nearStart, Vec3 nearEnd, Vec3 farEnd, Vec3 farStart) {
    // Mirroring a quad to the left side reverses its winding, so the corners are given in reverse
    // to keep it facing the same way.
    side > 0 ? mesh.Quad(nearStart, nearEnd, farEnd, farStart) : mesh.Quad(farStart, farEnd, nearEnd, nearStart);
}

void Roadside::Band(Vec2 from, Vec2 to, Color even, Color odd, float slab) {
    const int slabs = 2 * std::max(1, RoundToInt(Length() / slab / 2));
    for (float side : kSides) {
        const Vec2 inner = from * Vec2(side, 1), outer = to * Vec2(side, 1);
        for (int i = 0; i < slabs; ++i) {
            const float start = Length() * i / slabs, end = Length() * (i + 1) / slabs;
            mesh.Paint(i % 2 == 0 ? even : odd);
            SideQuad(side, Beside(start, inner), Beside(end, inner), Beside(end, outer), Beside(start, outer));
        }
    }
}

void Roadside::Ground(std::span<const Color> colors) {
    for (float side : kSides) {
        for (size_t edge = 1; edge < kGroundEdges.size(); ++edge) {
            const float inner = side * kGroundEdges[edge - 1], outer = side * kGroundEdges[edge];
            for (int row = 0; row < kGroundRows; ++row) {
                const float start = Length() * row / kGroundRows, end = Length() * (row + 1) / kGroundRows;
                // One draw for each patch: 6 strips of 3 rows on each side. `colors` must not be
                // empty.
                mesh.Paint(rng.Pick(colors));
                SideQuad(side, OnGround(start, inner), OnGround(end, inner), OnGround(end, outer),
                         OnGround(start, outer));
            }
        }
    }
}

void Roadside::Stand(Vec3 position, float along, float x, const Model& model, float yaw, float scale) {
    const Vec3 forward = span_.At(along).forward;
    const float heading = Degrees(std::atan2(forward.x, forward.z));
    // Only the heading is followed, so models stay upright on a hill. The negative x scale mirrors
    // those on the left, which keeps their -x side toward the road.
    mesh.At(position, {0, heading + yaw, 0}, Vec3(x < 0 ? -scale : scale, scale, scale), [&] { model(mesh, rng); });
}

void Roadside::Place(float along, float x, const Model& model, float yaw, float scale) {
    Stand(OnGround(along, x), along, x, model, yaw, scale);
}

void Roadside::PlaceOnDeck(float along, float x, const Model& model) {
    Stand(Beside(along, {x, 0}), along, x, model, 0, 1);
}

void Roadside::Rows(int count, Range x, const Model& model) {
    for (float side : kSides) {
        // Two in a stretch of 50 stand at 12.5 and 37.5. Yaw stays 0, so this suits models that
        // have a side facing the road.
        for (int i = 0; i < count; ++i) Place(Length() * (i + 0.5f) / count, side * rng.Range(x.min, x.max), model);
    }
}

// Each takes a share of the stretch to itself, which keeps them from heaping up.
void Roadside::Scatter(int count, Range x, const Model& model, Range scale) {
    for (float side : kSides) {
        for (int i = 0; i < count; ++i) {
            // With a count of 4 over 50 units, i = 1 lands between 12.5 and 25.
            const float along = Length() * (i + rng.Value()) / count;
            const float out = rng.Range(x.min, x.max);
            // The draws are separate statements because C++ leaves the order of evaluating
            // arguments open, and the order decides the result.
            const float yaw = rng.Range(0.f, 360.f);
            Place(along, side * out, model, yaw, rng.Range(scale.min, scale.max));
        }
    }
}

void Roadside::DeckRows(int count, float x, const Model& model) {
    for (float side : kSides) {
        for (int i = 0; i < count; ++i) PlaceOnDeck(Length() * (i + 0.5f) / count, side * x, model);
    }
}

void Roadside::Span(const Model& model) {
    // A verge of 4.4 gives 1.5: what stood at the barrier, 8.8, now stands at 13.2.
    const Vec3 widening{(kBarrierX + verge_) / kBarrierX, 1, 1};
    PlaceOnDeck(0, 0, [&](MeshBuilder&, Rng&) { mesh.At({}, {}, widening, [&] { model(mesh, rng); }); });
}

void Roadside::Stains(int count, float radius, Color color) {
    constexpr std::array kLanes{-5.9f, -2.f, 2.f, 5.9f};
    constexpr int kCorners = 9;
    mesh.Paint(color);
    for (int i = 0; i < count; ++i) {
        // Keeping to the middle of each share holds the marks apart. The lanes listed are their
        // centres, so a radius beyond about 1.6 would reach the lines.
        const float along = Length() * (i + rng.Range(0.3f, 0.7f)) / count, lane = rng.Pick(kLanes);
        Ring outline;
        for (int corner = 0; corner < kCorners; ++corner) {
            const float angle = 2 * kPi * corner / kCorners;
            outline.push_back(
                OnRoad(along + 1.5f * radius * std::cos(angle), {lane + radius * std::sin(angle), kMarkHeight}));
        }
        mesh.Polygon(outline);
    }
}

void Roadside::Crossing() {
    constexpr float kFrom = 5.4f, kTo = 9.6f, kPitch = 1.8f;
    mesh.Paint(kWhite);
    // Eight bars one unit wide, from -6.8 to 6.8. The last starts at 5.8, well short of the limit
    // of 6, so rounding in the sum can't add or drop one.
    for (float left = -6.8f; left < 6; left += kPitch) {
        const Vec2 near{left, kMarkHeight}, far{left + 1, kMarkHeight};
        mesh.Quad(OnRoad(kFrom, near), OnRoad(kTo, near), OnRoad(kTo, far), OnRoad(kFrom, far));
    }
}

}  // namespace vantorq
