#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/render/effects/Effect.h"

namespace vantorq {

/// A ribbon through given points that faces the camera.
class LineRenderer : public Effect {
public:
    void Draw(SpriteBatch& batch) const override;

    std::vector<Vec3> points{2};
    /// Otherwise the points are local to the node.
    bool worldSpace = true;
    float width = 0.05f;
    Color startColor = kWhite, endColor = kWhite;
    bool additive = false;
};

}  // namespace vantorq
