#include "engine/ui/controls/ScrollView.h"

namespace vantorq {
namespace {

// Rates a second.
constexpr float kFriction = 3;
constexpr float kSpringRate = 14;
constexpr float kVelocityFollowRate = 20;
/// How much of the finger's movement the content follows beyond its ends.
constexpr float kOverpull = 0.35f;
constexpr float kSlowestGlide = 5;

float Decay(float rate) {
    return std::exp(-rate * Time::UnscaledDelta());
}

}  // namespace

// Content smaller than the view rests at its top left.
Rect ScrollView::Travel() const {
    const Rect view = UiRect::Of(*this).Area();
    const Vec2 anchor = Vec2(content->node().LocalPosition()) - content->AnchoredPosition();
    const Rect area = content->Area();
    const Vec2 start = view.At({0, 1}) - area.At({0, 1}) - anchor;
    const Vec2 spare = glm::max(area.Size() - view.Size(), Vec2(0));
    return {{start.x - spare.x, start.y}, {start.x, start.y + spare.y}};
}

Vec2 ScrollView::PositionCentering(const Node& target) const {
    const Vec2 offset = UiRect::Of(*this).Area().Center() - Vec2(node().InverseTransformPoint(target.Position()));
    const Rect travel = Travel();
    return glm::clamp(content->AnchoredPosition() + offset, travel.min, travel.max);
}

void ScrollView::CenterOn(const Node& target) {
    StopGliding();
    content->SetAnchoredPosition(PositionCentering(target));
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!content) return;
    dragging_ = true;
    const Vec2 position = content->AnchoredPosition();
    Vec2 step = (ToLocal(event.position) - ToLocal(event.position - event.delta)) * Axes();
    const Rect travel = Travel();
    for (int axis = 0; axis < 2; ++axis) {
        if (position[axis] < travel.min[axis] || position[axis] > travel.max[axis]) step[axis] *= kOverpull;
    }
    content->SetAnchoredPosition(position + step);
    velocity_ = Lerp(step * Ratio(1, Time::UnscaledDelta()), velocity_, Decay(kVelocityFollowRate));
}

void ScrollView::LateUpdate() {
    if (dragging_ || !content) return;
    Vec2 position = content->AnchoredPosition();
    const Rect travel = Travel();
    for (int axis = 0; axis < 2; ++axis) {
        if (Axes()[axis] == 0) continue;
        position[axis] += velocity_[axis] * Time::UnscaledDelta();
        const float rest = Clamp(position[axis], travel.min[axis], travel.max[axis]);
        velocity_[axis] *= Decay(rest == position[axis] ? kFriction : 2 * kSpringRate);
        if (std::abs(velocity_[axis]) < kSlowestGlide) velocity_[axis] = 0;
        position[axis] = Lerp(rest, position[axis], Decay(kSpringRate));
    }
    content->SetAnchoredPosition(position);
}

}  // namespace vantorq
