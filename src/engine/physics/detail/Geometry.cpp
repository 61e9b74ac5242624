/*
 * Finds where a ray or a moving convex volume first meets one shape, and how far a movement went
 * on after such a meeting. Results are carried as a share of the motion, which is the same in
 * world space and in a shape's own space. CastRay picks a test by the kind of geometry and hands
 * the remaining convex shapes to Sweep as a point. Sweep steps a volume forward gap by gap and,
 * against a mesh, does so for the triangles near its path and keeps the nearest hit.
 */
#include "engine/physics/detail/Geometry.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace vantorq::physics {
namespace {

constexpr float kTouching = 0.01f;
// A sweep that uses up its steps still reports an impact, at the fraction it has reached.
constexpr int kMostSweepSteps = 16;

template <class Visit>
void ForEachTriangle(const Shape& mesh, const btDbvtVolume& bounds, Visit visit) {
    struct Callback : btTriangleCallback {
        explicit Callback(Visit& call) : visit(call) {}
        void processTriangle(btVector3* corners, int, int) override { visit(corners); }
        Visit& visit;
    } callback(visit);

    btVector3 low, high;
    // The visitor gets corners in the mesh's own space. The box is wrapped anew after turning, so
    // it may let in extra triangles but loses none.
    btTransformAabb(bounds.Mins(), bounds.Maxs(), 0, mesh.Pose().inverse(), low, high);
    static_cast<const btConcaveShape*>(mesh.Geometry())->processAllTriangles(&callback, low, high);
}

void KeepNearer(std::optional<Impact>& nearest, const std::optional<Impact>& impact) {
    if (impact && (!nearest || impact->fraction < nearest->fraction)) nearest = impact;
}

// The ray tests work in the shape's own space and leave the point to their caller.

std::optional<Impact> CastRayAtBox(Vec3 origin, Vec3 motion, Vec3 half) {
    // Starts below 0 so that a box around the origin or behind it is turned down at the end. With
    // half 1, origin -3 and motion 4 on one axis, entry is (-1 + 3) / 4 = 0.5 and exit (1 + 3) / 4
    // = 1.
    Impact entry{-1};
    float exit = 1;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to these two faces, the ray is between them all along or never, and there is
        // nothing to divide by.
        if (motion[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float side = std::copysign(1.f, -motion[axis]);
        const float near = (side * half[axis] - origin[axis]) / motion[axis];
        exit = std::min(exit, (-side * half[axis] - origin[axis]) / motion[axis]);
        if (near > entry.fraction) {
            // A new Impact also clears the normal of an axis entered earlier, since the last face
            // entered is the one hit.
            entry = {near};
            entry.normal[axis] = side;
        }
    }
    if (entry.fraction < 0 || entry.fraction > exit) return std::nullopt;
    return entry;
}

std::optional<Impact> CastRayAtSphere(Vec3 origin, Vec3 motion, float radius) {
    const float nearestAt = -Ratio(dot(origin, motion), dot(motion, motion));
    const Vec3 nearest = origin + motion * nearestAt;
    // The square of half the chord that the line cuts from the sphere. With radius 1, origin 3
    // before the centre and motion 4, nearestAt is 0.75 and the half chord is 0.25 of the motion,
    // so the hit is at 0.5.
    const float depth = radius * radius - dot(nearest, nearest);
    if (depth < 0) return std::nullopt;
    const float fraction = nearestAt - std::sqrt(Ratio(depth, dot(motion, motion)));
    if (fraction < 0 || fraction > 1) return std::nullopt;
    return Impact{fraction, {}, Normalized(origin + motion * fraction)};
}

std::optional<Impact> CastRayAtTriangle(Vec3 origin, Vec3 motion, const btVector3* corners) {
    // A ray down a seam must hit one side of it, whatever the rounding.
    constexpr float kSeam = 1e-3f;
    const Vec3 a = FromBullet(corners[0]) - origin, b = FromBullet(corners[1]) - origin,
               c = FromBullet(corners[2]) - origin;
    const Vec3 face = cross(b - a, c - a);
    const float approach = dot(face, motion);
    // Also the way out for a triangle without area, whose face is zero.
    if (approach == 0) return std::nullopt;
    const float fraction = dot(face, a) / approach;
    if (fraction < 0 || fraction > 1) return std::nullopt;
    // Divided by approach, each value is the weight of the corner opposite that edge, and the
    // three add up to 1. The division also lets the test work from either side of the triangle.
    for (const Vec3& edgePlane : {cross(a, b), cross(b, c), cross(c, a)}) {
        if (dot(edgePlane, motion) / approach < -kSeam) return std::nullopt;
    }
    return Impact{fraction, {}, glm::normalize(approach < 0 ? face : -face)};
}

// Steps forward by the gap between the two, which can never carry the probe past its first touch.
std::optional<Impact> SweepConvex(const Probe& probe, Vec3 motion, const Probe& target) {
    // Relative to the target, since far down the road a float has too few digits left.
    const Vec3 origin = FromBullet(target.pose.getOrigin());
    const btTransform targetPose = Shifted(target.pose, -origin);
    const btTransform start = Shifted(probe.pose, -origin);
    // Distance measures between the shapes without their margins, so these come off the gap.
    const float margins = probe.shape.getMargin() + target.shape.getMargin();

    // Returned as it stands when the two overlap at once and there is no gap to take a normal
    // from.
    Impact impact{0, origin, -Normalized(motion)};
    for (int step = 0; step < kMostSweepSteps; ++step) {
        btGjkEpaSolver2::sResults gap;
        const btTransform pose = Shifted(start, motion * impact.fraction);
        if (!btGjkEpaSolver2::Distance(&probe.shape, pose, &target.shape, targetPose, ToBullet(kUp), gap)) break;

        impact.normal = Normalized(FromBullet(gap.witnesses[0] - gap.witnesses[1]));
        impact.point = origin + FromBullet(gap.witnesses[1]) + impact.normal * target.shape.getMargin();
        const float distance = gap.distance - margins;
        if (distance < kTouching) break;

        // How much of the gap the whole motion would close: a gap of 2 with 10 closing adds 0.2.
        // If nothing closes, the two cannot meet, since both are convex.
        const float closing = -dot(motion, impact.normal);
        if (closing <= 0) return std::nullopt;
        impact.fraction += distance / closing;
        if (impact.fraction > 1) return std::nullopt;
    }
    return impact;
}

}  // namespace

btDbvtVolume Probe::Bounds() const {
    btVector3 low, high;
    shape.getAabb(pose, low, high);
    return btDbvtVolume::FromMM(low, high);
}

btDbvtVolume Swept(btDbvtVolume bounds, Vec3 motion) {
    // Moves out only the sides that the motion points to: 0..1 moved by -3 becomes -3..1.
    bounds.SignedExpand(ToBullet(motion));
    return bounds;
}

std::optional<Impact> CastRay(Vec3 origin, Vec3 motion, const Shape& target) {
    const btCollisionShape* geometry = target.Geometry();
    const Vec3 localOrigin = FromBullet(target.Pose().invXform(ToBullet(origin)));
    const Vec3 localMotion = FromBullet(ToBullet(motion) * target.Pose().getBasis());

    std::optional<Impact> impact;
    if (geometry->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const btVector3 half = static_cast<const btBoxShape*>(geometry)->getHalfExtentsWithMargin();
        impact = CastRayAtBox(localOrigin, localMotion, FromBullet(half));
    } else if (geometry->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        impact = CastRayAtSphere(localOrigin, localMotion, static_cast<const btSphereShape*>(geometry)->getRadius());
    } else if (geometry->isConcave()) {
        // The box is padded because a ray along one axis would otherwise have no thickness.
        ForEachTriangle(target, Swept(btDbvtVolume::FromCR(ToBullet(origin), kTouching), motion),
                        [&](const btVector3* corners) {
                            KeepNearer(impact, CastRayAtTriangle(localOrigin, localMotion, corners));
                        });
    } else {
        const btSphereShape point(0);
        impact = Sweep({point, ToBullet(origin, kNoRotation)}, motion, target);
        // Sweep already answers in world space. Its 0 means that the ray began inside or within
        // kTouching, which counts as no hit.
        return impact && impact->fraction > 0 ? impact : std::nullopt;
    }

    if (!impact) return std::nullopt;
    return Impact{impact->fraction, origin + motion * impact->fraction,
                  FromBullet(target.Pose().getBasis() * ToBullet(impact->normal))};
}

std::optional<Impact> Sweep(const Probe& probe, Vec3 motion, const Shape& target) {
    if (target.Convex()) return SweepConvex(probe, motion, {*target.Convex(), target.Pose()});

    std::optional<Impact> nearest;
    ForEachTriangle(target, Swept(probe.Bounds(), motion), [&](const btVector3* corners) {
        // Built around its first corner, so that SweepConvex works relative to that corner rather
        // than to the mesh's origin.
        btTriangleShape triangle({0, 0, 0}, corners[1] - corners[0], corners[2] - corners[0]);
        triangle.setMargin(0);
        KeepNearer(nearest, SweepConvex(probe, motion,
                                        {triangle, btTransform(target.Pose().getBasis(), target.Pose() * corners[0])}));
    });
    return nearest;
}

float Overshoot(const Shape& mover, Vec3 motion, const Shape& target) {
    if (!mover.Convex()) return 0;
    const btTransform start = Shifted(mover.Pose(), -motion);
    // Skimming along a road is no impact, so against a mesh it is enough that the middle stays on its side.
    constexpr float kMeshClearance = 0.3f;
    const auto impact = target.Convex() ? Sweep({*mover.Convex(), start}, motion, target)
                                        : CastRay(FromBullet(start.getOrigin()), motion, target);
    if (!impact || impact->fraction == 0) return 0;
    // With a motion of 2 and a fraction of 0.75 this is 0.5, or 0.8 against a mesh. The cap keeps
    // the added clearance from reaching back beyond the start.
    return std::min(Length(motion), (1 - impact->fraction) * Length(motion) + (target.Convex() ? 0 : kMeshClearance));
}

}  // namespace vantorq::physics
