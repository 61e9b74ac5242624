/*
 * Translates between world space and the local space of the path: positions are taken to local
 * before the path is asked, and its answers are turned and moved back. Both setters end in
 * SetLocalPoints, which swaps in a new path and raises the revision before it tells the listeners.
 */
#include "engine/spline/Spline.h"

namespace vantorq {

void Spline::SetLocalPoints(std::vector<Vec3> points) {
    path_ = std::make_shared<Path>(std::move(points));
    ++revision_;
    onChanged();
}

Vec3 Spline::Point(int index) const {
    // An index out of range throws, as does LastPoint when there are no points.
    return ToWorld(path_->Points().at(index));
}

std::vector<Vec3> Spline::Points() const {
    std::vector<Vec3> points = path_->Points();
    for (Vec3& point : points) point = ToWorld(point);
    return points;
}

void Spline::SetPoints(std::vector<Vec3> points) {
    for (Vec3& point : points) point = ToLocal(point);
    SetLocalPoints(std::move(points));
}

float Spline::Length(double from, double to) const {
    // Clamped before subtracting, so 0.5 to 1.5 measures half the length.
    return static_cast<float>(std::abs(std::clamp(to, 0.0, 1.0) - std::clamp(from, 0.0, 1.0)) * Length());
}

SplineSample Spline::Project(Vec3 position) const {
    const Vec3 local = ToLocal(position);
    size_t segment = path_->FindSegment(local);
    return ToWorld(path_->Project(local, segment));
}

SplineSample Spline::ToWorld(const SplineSample& local) const {
    const Quat turn = node().Rotation();
    if (turn == kNoRotation) {
        return {node().Position() + local.position, local.forward, local.right, local.up, local.percent};
    }
    return {ToWorld(local.position), turn * local.forward, turn * local.right, turn * local.up, local.percent};
}

}  // namespace vantorq
