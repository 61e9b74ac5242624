/*
 * Turns the points into one ribbon in world space, blending the colour along it.
 */
#include "engine/render/effects/LineRenderer.h"

#include "engine/render/effects/SpriteBatch.h"

namespace vantorq {

void LineRenderer::Draw(SpriteBatch& batch) const {
    const Mat4 placement = worldSpace ? Mat4(1) : node().DrawMatrix();
    std::vector<SpriteBatch::RibbonPoint> ribbon;
    for (Vec3 point : points) {
        // Goes by index, not length: the second of five points is at 1/4.
        const float along = Ratio(ribbon.size(), points.size() - 1);
        ribbon.push_back({placement * Vec4(point, 1), width, Lerp(startColor, endColor, along)});
    }
    batch.AddRibbon(ribbon, false, additive);
}

}  // namespace vantorq
