#pragma once

#include <functional>
#include <optional>

#include "engine/render/effects/Effect.h"

namespace vantorq {

/// A soft dark patch under its node: `car.Add<BlobShadow>(Vec2(2.2f, 4.6f))`.
class BlobShadow : public Effect {
public:
    struct Ground {
        Vec3 point;
        Vec3 normal = kUp;
    };

    explicit BlobShadow(Vec2 footprint = Vec2(1)) : size(footprint) {}

    bool LiesOnGround() const override { return true; }
    void Draw(SpriteBatch& batch) const override;

    /// Of the thing that casts it, along the node's x and z.
    Vec2 size;
    /// For something that leaves the ground: finds the ground below a point, and is asked only when the shadow is
    /// drawn. Without it the shadow lies in the node's own x-z plane.
    std::function<std::optional<Ground>(Vec3 point)> findGround;
};

}  // namespace vantorq
