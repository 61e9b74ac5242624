/*
 * Answers casts and overlap queries and passes collision rules on to the physics world. Queries go
 * through FreshWorld(), so that changes to nodes and colliders count before the next step. A box
 * query first gathers shapes by their bounds, then filters by layer and trigger, and only then
 * runs the exact Sweep().
 */
#include "engine/physics/Physics.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/Geometry.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace vantorq {

using namespace physics;

namespace {

struct Filter {
    LayerMask layers;
    Triggers triggers;

    bool operator()(const Shape& shape) const {
        return layers.Has(shape.GetLayer()) && (triggers == Triggers::Hit || !shape.IsTrigger());
    }
};

PhysicsWorld& FreshWorld() {
    PhysicsWorld::Current().Refresh();
    return PhysicsWorld::Current();
}

}  // namespace

Node& RaycastHit::BodyNode() const {
    const RigidBody* body = collider->AttachedBody();
    return body ? body->node() : node();
}

namespace Physics {

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers, Triggers triggers) {
    // Without a direction there is no ray to follow, so the answer is no hit.
    if (Normalized(direction) == Vec3{}) return std::nullopt;
    return FreshWorld().Raycast(origin, Normalized(direction), std::min(length, kUnlimited), Filter{layers, triggers});
}

std::optional<RaycastHit> BoxCast(Vec3 center, Vec3 halfSize, Vec3 direction, Quat rotation, float length,
                                  LayerMask layers, Triggers triggers) {
    const btBoxShape box(ToBullet(halfSize));
    const Probe probe{box, ToBullet(center, rotation)};
    direction = Normalized(direction);
    length = std::min(length, kUnlimited);

    std::optional<RaycastHit> nearest;
    FreshWorld().ForEachNear(Swept(probe.Bounds(), direction * length), [&](const Shape& shape) {
        if (!Filter{layers, triggers}(shape)) return;
        const auto impact = Sweep(probe, direction * length, shape);
        // A fraction of 0 means that the box touched the shape before moving, and such shapes are
        // skipped.
        if (!impact || impact->fraction == 0) return;
        // Each hit shortens the sweep for the shapes after it, so a later hit can only be nearer.
        // From a length of 10, a fraction of 0.4 leaves 4; a fraction of 0.5 on the next shape
        // leaves 2.
        length *= impact->fraction;
        nearest = RaycastHit{shape.GetCollider(), impact->point, impact->normal, length};
    });
    return nearest;
}

std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers, Triggers triggers) {
    const btBoxShape box(ToBullet(halfSize));
    const Probe probe{box, ToBullet(center, rotation)};
    std::vector<Collider*> colliders;
    FreshWorld().ForEachNear(probe.Bounds(), [&](const Shape& shape) {
        // A sweep without motion reports an impact only where the box already touches the shape.
        if (Filter{layers, triggers}(shape) && Sweep(probe, {}, shape)) colliders.push_back(&shape.GetCollider());
    });
    return colliders;
}

void IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    PhysicsWorld::IgnorePair(a, b, ignore);
}

void IgnoreLayers(Layer layer, LayerMask others, bool ignore) {
    PhysicsWorld::Current().IgnoreLayers(layer, others, ignore);
}

}  // namespace Physics
}  // namespace vantorq
