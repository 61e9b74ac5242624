/*
 * Runs the physics step and answers searches for shapes. Shapes only queue their changes, so Step
 * calls Refresh before the solve, before the stop at the first impact and before the search for
 * triggers. Contacts from the solver and from triggers gather in one tracker, which reports them
 * at the end. Searches walk one tree and reuse the same two buffers, so a result holds only until
 * the next search.
 */
#include "engine/physics/detail/PhysicsWorld.h"

#include "engine/physics/detail/Body.h"
#include "engine/physics/detail/Geometry.h"

namespace vantorq::physics {
namespace {

Vec3 StepMotion(const Shape& shape) {
    return shape.GetBody() ? shape.GetBody()->StepMotion() : Vec3{};
}

bool CanTrigger(const Shape& a, const Shape& b) {
    // Two shapes without a body compare equal here, so fixed ones never trigger each other.
    return (a.IsTrigger() || b.IsTrigger()) && a.GetBody() != b.GetBody() && b.Convex() && a.Meets(b);
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    current_ = this;
}

PhysicsWorld::~PhysicsWorld() {
    current_ = nullptr;
}

void PhysicsWorld::BeginStep() {
    for (Body* body : bodies_) body->BeginStep();
}

void PhysicsWorld::Step(float step) {
    Refresh();
    for (Body* body : bodies_) body->Sync(step);
    for (Body* body : bodies_) body->ApplyForces(step);
    solver_.Step(step);
    solver_.NoteContacts(contacts_);
    for (Body* body : bodies_) body->ReadBack();

    Refresh();
    for (Body* body : bodies_) body->StopAtFirstImpact();

    Refresh();
    // It is enough to search from the shapes that changed, as a trigger at rest is found from
    // whatever moves into it.
    for (const Shape* shape : changed_) NoteTriggers(*shape);
    changed_.clear();
    // Report gets the old number but runs with the counter already raised, so a shape refreshed
    // from within it counts toward the next step.
    contacts_.Report(stepNumber_++);
}

void PhysicsWorld::Interpolate(float fraction) {
    for (Body* body : bodies_) body->Lag(Clamp01(1 - fraction));
}

void PhysicsWorld::Refresh() {
    // By index, so that a shape queued during another's refresh is handled in the same pass, even
    // if the vector grows.
    for (size_t i = 0; i < stale_.size(); ++i) stale_[i]->Refresh();
    stale_.clear();
}

// Swept along the step, since a fast car crosses a thin trigger without ever being inside it.
void PhysicsWorld::NoteTriggers(const Shape& shape) {
    if (!shape.Convex()) return;
    ForEachNear(Swept(shape.Bounds(), -StepMotion(shape)), [&](const Shape& other) {
        if (!CanTrigger(shape, other)) return;
        // The other shape is held at its final pose while this one covers the difference: if they
        // moved by 3 and 1 along one line, the sweep is 2 long.
        const Vec3 closing = StepMotion(shape) - StepMotion(other);
        if (Sweep({*shape.Convex(), Shifted(shape.Pose(), -closing)}, closing, other)) contacts_.Note(shape, other);
    });
}

const std::vector<const Shape*>& PhysicsWorld::Near(const btDbvtVolume& bounds) const {
    found_.clear();
    if (tree_.m_root) unsearched_.push_back(tree_.m_root);
    while (!unsearched_.empty()) {
        const btDbvtNode& node = *unsearched_.back();
        unsearched_.pop_back();
        if (!Intersect(node.volume, bounds)) continue;
        if (node.isinternal()) {
            unsearched_.push_back(node.childs[0]);
            unsearched_.push_back(node.childs[1]);
        } else if (const auto* shape = static_cast<const Shape*>(node.data); Intersect(shape->Bounds(), bounds)) {
            // Leaves can be roomier than their shapes, hence the second test against the shape's
            // own bounds.
            found_.push_back(shape);
        }
    }
    return found_;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float length,
                                                const std::function<bool(const Shape&)>& accepts) const {
    std::optional<RaycastHit> nearest;
    ForEachNear(Swept(btDbvtVolume::FromCR(ToBullet(origin), 0), direction * length), [&](const Shape& shape) {
        if (!accepts(shape)) return;
        if (const auto impact = CastRay(origin, direction * length, shape)) {
            // Each hit shortens the ray, so a later one is never farther. From 10, a hit at 0.5
            // leaves 5, and one at 0.6 of that leaves 3. The result is a distance only if
            // direction has length 1.
            length *= impact->fraction;
            nearest = RaycastHit{shape.GetCollider(), impact->point, impact->normal, length};
        }
    });
    return nearest;
}

void PhysicsWorld::IgnoreLayers(Layer layer, LayerMask others, bool ignore) {
    const auto set = [&](Layer which, LayerMask mask) {
        LayerMask& ignored = ignoredLayers_[static_cast<int>(which)];
        ignored = ignore ? ignored | mask : ignored & ~mask;
    };
    set(layer, others);
    // LayersMeet reads only the first layer's mask, so the rule is kept in both.
    for (int other = 0; other < kLayerCount; ++other) {
        if (others.Has(static_cast<Layer>(other))) set(static_cast<Layer>(other), layer);
    }
    for (Body* body : bodies_) body->MarkChanged();
}

void PhysicsWorld::IgnorePair(Collider& a, Collider& b, bool ignore) {
    for (const auto& [self, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        std::erase_if(self->ignored_, [other = other](Collider* listed) { return !listed || listed == other; });
        if (ignore) self->ignored_.emplace_back(other);
        self->Reshape();
    }
}

Body* PhysicsWorld::BodyAbove(const Node& node) {
    const RigidBody* owner = node.GetInParent<RigidBody>();
    return owner ? owner->body_.get() : nullptr;
}

void PhysicsWorld::RegroupTree(const Node& node) {
    for (Collider* collider : node.GetAllInChildren<Collider>()) collider->Reshape();
}

void PhysicsWorld::Forget(Shape& shape) {
    std::erase(stale_, &shape);
    std::erase(changed_, &shape);
    contacts_.Forget(shape);
}

}  // namespace vantorq::physics
