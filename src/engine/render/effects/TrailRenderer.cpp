/*
 * Turns the node's path into ribbons. LateUpdate drops points that have outlived `time` from the
 * front and adds new ones at the back, so they stay in order of birth; Draw cuts them into ribbons
 * at each flagged start.
 */
#include "engine/render/effects/TrailRenderer.h"

#include "engine/render/effects/SpriteBatch.h"

namespace vantorq {
namespace {

/// A longer way in one frame is a leap, such as a car put back on the road, and leaves no trail.
constexpr float kLongestStep = 25;

}  // namespace

void TrailRenderer::OnDisable() {
    Effect::OnDisable();
    Clear();
}

void TrailRenderer::LateUpdate() {
    while (!points_.empty() && Time::Now() - points_.front().birth > time) points_.pop_front();

    if (emitting) {
        const Vec3 position = node().DrawPose().position;
        const float step = points_.empty() ? 0 : Distance(position, points_.back().position);
        // A start is stored however short the step. After a pause or a leap it keeps Draw from
        // bridging the gap.
        const bool startsRibbon = !wasEmitting_ || points_.empty() || step > kLongestStep;
        if (startsRibbon || step >= minVertexDistance) points_.push_back({position, Time::Now(), startsRibbon});
    }
    wasEmitting_ = emitting;
}

void TrailRenderer::Draw(SpriteBatch& batch) const {
    std::vector<SpriteBatch::RibbonPoint> ribbon;
    for (const Point& point : points_) {
        if (point.startsRibbon) {
            batch.AddRibbon(ribbon, level, additive);
            ribbon.clear();
        }
        const float age = Ratio(static_cast<float>(Time::Now() - point.birth), time);
        ribbon.push_back({point.position, Lerp(startWidth, endWidth, age), Lerp(startColor, endColor, age)});
    }

    const Vec3 head = node().DrawPose().position;
    // Closes the stretch from the last stored point to the node, which can be almost
    // minVertexDistance long.
    if (wasEmitting_ && !ribbon.empty() && head != ribbon.back().position) {
        ribbon.push_back({head, startWidth, startColor});
    }
    batch.AddRibbon(ribbon, level, additive);
}

}  // namespace vantorq
