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
/// Canvas units within which, or beyond which, the content counts as resting at an end.
constexpr float kAtEnd = 0.5f;

float Decay(float rate) {
    return std::exp(-rate * Time::UnscaledDelta());
}

}  // namespace

// Content smaller than the view rests at its top left.
Rect ScrollView::Travel() const {
    const Rect view = UiRect::Of(*this).Area();
    const Vec2 anchor = ContentAnchor();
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
    centred_ = target;
    content->SetAnchoredPosition(PositionCentering(target));
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!content) return;
    dragging_ = true;
    centred_ = nullptr;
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
    if (!content) return;
    FollowResize();
    if (dragging_) return Remember();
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
    Remember();
}

// The content hangs from one edge of the view, so a new size alone would slide other parts of it out of sight.
void ScrollView::FollowResize() {
    const Vec2 size = UiRect::Of(*this).Size();
    if (viewSize_ == Vec2(0) || size == viewSize_) return;
    if (centred_) {
        content->SetAnchoredPosition(PositionCentering(*centred_));
        return;
    }
    const Vec2 looking = UiRect::Of(*this).Area().Center() - ContentAnchor() - lookedAt_;
    const Rect travel = Travel();
    Vec2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (Axes()[axis] == 0) continue;
        position[axis] = atStart_[axis] ? travel.min[axis]
                         : atEnd_[axis] ? travel.max[axis]
                                        : Clamp(looking[axis], travel.min[axis], travel.max[axis]);
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::Remember() {
    const UiRect& view = UiRect::Of(*this);
    viewSize_ = view.Size();
    const Vec2 position = content->AnchoredPosition();
    lookedAt_ = view.Area().Center() - ContentAnchor() - position;
    const Rect travel = Travel();
    // Pulled past an end, or springing back to it, is resting there as far as a new size goes.
    for (int axis = 0; axis < 2; ++axis) {
        atStart_[axis] = position[axis] < travel.min[axis] + kAtEnd;
        atEnd_[axis] = position[axis] > travel.max[axis] - kAtEnd;
    }
}

}  // namespace vantorq
