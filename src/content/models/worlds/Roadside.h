#pragma once

#include <functional>
#include <span>

#include "engine/core/Random.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/spline/SplineMesh.h"

namespace vantorq {

struct World;

/// Lays shapes along one stretch of road, however it bends and climbs. `along` counts from the stretch's start, and `x`
/// from the centre line. The barriers stand at 9; keep 9 to 12 for small things, and the space over the road clear.
class Roadside {
public:
    /// Models something at the origin. On either side of the road, its -x faces the road.
    using Model = std::function<void(MeshBuilder&, Rng&)>;

    struct Range {
        float min, max;
    };

    /// `verge` widens the road: whatever lies beyond its kerbs moves out by that much.
    Roadside(MeshBuilder& builder, const PathSpan& span, const World& world, uint64_t seed, float verge);

    float Length() const { return span_.Length(); }
    /// True of every `count`th stretch of a road, for what should come at even intervals.
    bool IsOneIn(uint64_t count) const { return seed_ % count == count - 1; }
    /// Takes no notice of the verge.
    Vec3 OnRoad(float along, Vec2 offset) const;

    /// A band between two lines along the road, on both sides, in slabs of about `slab` units that alternate in colour.
    /// It faces up when `to` is further out than `from`, and the road when `to` is higher.
    void Band(Vec2 from, Vec2 to, Color even, Color odd, float slab = 5);
    /// The land or the sea out to the fog, in patches drawn from `colors`.
    void Ground(std::span<const Color> colors);

    /// Stands a model on the ground, square to the road and then turned by `yaw`.
    void Place(float along, float x, const Model& model, float yaw = 0, float scale = 1);
    /// The same at the height of the road, even above water.
    void PlaceOnDeck(float along, float x, const Model& model);
    /// `count` on each side, evenly spaced and square to the road.
    void Rows(int count, Range x, const Model& model);
    /// `count` on each side, turned and sized at random.
    void Scatter(int count, Range x, const Model& model, Range scale = {0.8f, 1.25f});
    /// `count` on each side at the height of the road, evenly spaced.
    void DeckRows(int count, float x, const Model& model);
    /// Something that bridges the road, modelled about the centre line; it is widened to clear a verge.
    void Span(const Model& model);

    /// Round marks on the asphalt, each within a lane: covers, patches, puddles.
    void Stains(int count, float radius, Color color);
    /// White bars across the road.
    void Crossing();

    MeshBuilder& mesh;
    Rng rng;

private:
    Vec3 Beside(float along, Vec2 offset) const;
    Vec3 OnGround(float along, float x) const;
    void Stand(Vec3 position, float along, float x, const Model& model, float yaw, float scale);
    void SideQuad(float side, Vec3 nearStart, Vec3 nearEnd, Vec3 farEnd, Vec3 farStart);

    PathSpan span_;
    const World& world_;
    uint64_t seed_;
    float verge_;
};

}  // namespace vantorq
