/*
 * Predicts where a box hung on a pendulum or turbine pivot will be some seconds ahead, by turning
 * its present points about that pivot. IsSwung must hold before PointsIn is called, which
 * dereferences the parent and box unchecked.
 */
#include "playtest/players/Swing.h"

#include "engine/physics/Collider.h"
#include "track/obstacles/PendulumObstacle.h"
#include "track/obstacles/TurbineObstacle.h"

namespace vantorq::Swing {
namespace {

/// The local rotation that the pivot of a swung thing will have.
Quat PivotRotationIn(const Node& pivot, float seconds) {
    if (const auto* pendulum = pivot.Get<PendulumObstacle>()) return pendulum->RotationIn(seconds);
    // Speed is in degrees per physics step: at 2, with a 0.02 s step, 0.5 s is 25 steps, so 50
    // degrees.
    const float degrees = pivot.GetInParent<TurbineObstacle>()->rotateSpeed * seconds / Time::PhysicsStep();
    return pivot.LocalRotation() * FromEuler(0, 0, degrees);
}

}  // namespace

bool IsSwung(const Collider& thing) {
    const Node* pivot = thing.node().Parent();
    if (!pivot || !thing.node().Get<BoxCollider>()) return false;
    const auto* turbine = pivot->GetInParent<TurbineObstacle>();
    // Under a turbine, only direct children of its anchor count.
    return turbine ? turbine->anchor == pivot : pivot->Get<PendulumObstacle>() != nullptr;
}

std::vector<Vec3> PointsIn(const Collider& thing, float seconds) {
    constexpr float kAcrossBox[] = {-0.5f, -0.17f, 0.17f, 0.5f};
    const Node& pivot = *thing.node().Parent();
    // World-space turn from the pivot's present rotation to its future one, taking the pivot's
    // parent as still.
    const Quat turn = pivot.Parent()->Rotation() * PivotRotationIn(pivot, seconds) * Inverse(pivot.Rotation());
    const BoxCollider& box = *thing.node().Get<BoxCollider>();

    std::vector<Vec3> points;
    for (float x : kAcrossBox) {
        for (float y : kAcrossBox) {
            for (float z : kAcrossBox) {
                // The outer fractions lie on the box's faces, so the 64 points cover surface and
                // inside.
                const Vec3 now = thing.node().TransformPoint(box.Center() + box.Size() * Vec3(x, y, z));
                points.push_back(pivot.Position() + turn * (now - pivot.Position()));
            }
        }
    }
    return points;
}

}  // namespace vantorq::Swing
