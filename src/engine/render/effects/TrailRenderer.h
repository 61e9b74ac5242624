#pragma once

#include <deque>

#include "engine/core/Color.h"
#include "engine/render/effects/Effect.h"

namespace vantorq {

/// A ribbon that the node leaves behind in the world.
class TrailRenderer : public Effect {
public:
    void Clear() { points_.clear(); }
    int PointCount() const { return static_cast<int>(points_.size()); }

    bool LiesOnGround() const override { return level; }
    void Draw(SpriteBatch& batch) const override;

    /// While false the ribbon has a gap.
    bool emitting = true;
    /// Seconds that a point lasts, going from the start values to the end values.
    float time = 0.5f;
    float startWidth = 0.3f, endWidth = 0.3f;
    Color startColor = kWhite, endColor = kWhite.WithAlpha(0);
    float minVertexDistance = 0.5f;
    bool additive = false;
    /// Lies on the ground instead of facing the camera: skid marks.
    bool level = false;

private:
    struct Point {
        Vec3 position;
        double birth;
        bool startsRibbon;
    };

    void OnDisable() override;
    void LateUpdate() override;

    std::deque<Point> points_;
    bool wasEmitting_ = false;
};

}  // namespace vantorq
