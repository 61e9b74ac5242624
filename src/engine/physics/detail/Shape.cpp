/*
 * Keeps a collider's geometry, its place in the search tree and its tie to a body or a fixed
 * object in line with its node. Marking a shape only sets flags and queues it once; Refresh then
 * rebuilds it if its form or scale changed, and places it anew. Withdraw undoes all of this and
 * comes before each rebuild, so a shape whose geometry cannot be made is absent from both the tree
 * and the solver.
 */
#include "engine/physics/detail/Shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/detail/Body.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace vantorq::physics {
namespace {

constexpr float kSmallestScale = 1e-4f;
constexpr float kThinnestHalf = 0.005f;
constexpr float kFixedFriction = 1;
/// Room around a leaf, so that a small move does not re-sort the search tree.
constexpr float kLeafSlack = 0.5f;

std::unique_ptr<btCollisionShape> MakeMeshGeometry(const MeshCollider& collider, Vec3 scale) {
    const CollisionMesh* mesh = collider.GetMesh().get();
    if (!mesh || mesh->Points().empty()) return nullptr;
    if (!collider.IsConvex()) {
        // This geometry only refers to the mesh's tree, so Shape::mesh_ has to keep the mesh alive
        // for as long as the geometry exists.
        return mesh->HasTriangles() ? std::make_unique<btScaledBvhTriangleMeshShape>(&mesh->Tree(), ToBullet(scale))
                                    : nullptr;
    }
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vec3& point : mesh->Points()) hull->addPoint(ToBullet(point * scale), /*recalculateLocalAabb=*/false);
    hull->recalcLocalAabb();
    return hull;
}

std::unique_ptr<btCollisionShape> MakeGeometry(const Collider& collider, Vec3 scale) {
    const Vec3 size = glm::abs(scale);
    if (std::min({size.x, size.y, size.z}) < kSmallestScale) return nullptr;
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        // A flat box gets some thickness: at scale 1, a size of 0.004 gives a half of 0.002, which
        // is raised to 0.005.
        return std::make_unique<btBoxShape>(ToBullet(glm::max(glm::abs(box->Size()) * size / 2.f, kThinnestHalf)));
    }
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        // Stays round under uneven scale: radius 0.5 at (1, 2, 3) becomes 1.5.
        return std::make_unique<btSphereShape>(sphere->Radius() * std::max({size.x, size.y, size.z}));
    }
    return MakeMeshGeometry(static_cast<const MeshCollider&>(collider), scale);
}

}  // namespace

Shape::Shape(Collider& collider) : collider_(collider), id_(PhysicsWorld::Current().NextId()) {
    MarkChanged();
}

Shape::~Shape() {
    Withdraw();
    PhysicsWorld::Current().Forget(*this);
}

void Shape::MarkMoved() {
    if (!std::exchange(queued_, true)) PhysicsWorld::Current().QueueRefresh(*this);
}

void Shape::MarkChanged() {
    changed_ = true;
    MarkMoved();
}

void Shape::LeaveBody() {
    // Done at once, since the body may be gone by the next Refresh, which then looks for another
    // one.
    Withdraw();
    MarkChanged();
}

void Shape::Refresh() {
    PhysicsWorld& world = PhysicsWorld::Current();
    queued_ = false;
    // Listed once per step number, however often it is refreshed. The initial UINT64_MAX lets a
    // new shape through at step 0.
    if (changedAtStep_ != world.StepNumber()) world.NoteChanged(*this);
    changedAtStep_ = world.StepNumber();

    // A new scale may arrive as a mere move, so the scale is compared as well.
    if (std::exchange(changed_, false) || collider_.node().WorldScale() != scale_) Rebuild();
    if (geometry_) Place();
}

bool Shape::Meets(const Shape& other) const {
    const auto ignores = [](const Collider& a, const Collider& b) {
        return std::ranges::count(a.ignored_, &b, &Ref<Collider>::Get) > 0;
    };
    return PhysicsWorld::Current().LayersMeet(layer_, other.layer_) && !ignores(collider_, other.collider_);
}

const btConvexShape* Shape::Convex() const {
    return geometry_ && geometry_->isConvex() ? static_cast<const btConvexShape*>(geometry_.get()) : nullptr;
}

void Shape::Withdraw() {
    PhysicsWorld& world = PhysicsWorld::Current();
    // All that uses the geometry lets go of it before it is freed below.
    if (body_) std::exchange(body_, nullptr)->Remove(*this);
    if (fixed_) world.Dynamics().removeCollisionObject(fixed_.get());
    if (leaf_) world.Tree().remove(std::exchange(leaf_, nullptr));
    fixed_.reset();
    geometry_.reset();
}

void Shape::Rebuild() {
    // Has to come first, because the old geometry may refer to the mesh that is replaced next.
    Withdraw();
    const auto* meshCollider = dynamic_cast<const MeshCollider*>(&collider_);
    mesh_ = meshCollider ? meshCollider->GetMesh() : nullptr;
    trigger_ = collider_.IsTrigger();
    layer_ = collider_.node().GetLayer();
    // Stored even if no geometry comes of it, so that a collider at scale 0 is not rebuilt on each
    // move.
    scale_ = collider_.node().WorldScale();
    geometry_ = MakeGeometry(collider_, scale_);
    if (!geometry_) return;

    geometry_->setUserPointer(this);
    body_ = PhysicsWorld::BodyAbove(collider_.node());
    if (body_) {
        body_->Add(*this);
    } else if (!trigger_) {
        fixed_ = std::make_unique<btCollisionObject>();
        fixed_->setCollisionShape(geometry_.get());
        fixed_->setFriction(kFixedFriction);
        // Asleep, so that its contacts are noted only while the other side is awake.
        fixed_->forceActivationState(ISLAND_SLEEPING);
    }
}

void Shape::Place() {
    const Node& node = collider_.node();
    pose_ = ToBullet(node.TransformPoint(collider_.Center()), node.Rotation());
    PlaceInTree();

    if (fixed_) {
        btDiscreteDynamicsWorld& dynamics = PhysicsWorld::Current().Dynamics();
        fixed_->setWorldTransform(pose_);
        // The solver's world leaves the boxes of sleeping objects alone, so a moved one is updated
        // here. The first time it is added instead, now that its pose is set.
        if (fixed_->getBroadphaseHandle()) return dynamics.updateSingleAabb(fixed_.get());
        dynamics.addCollisionObject(fixed_.get(), Body::kFixedGroup, Body::kMovingGroup);
    } else if (body_ && !trigger_) {
        const Node::Pose now = MeasurePoseInBody();
        if (now.position != poseInBody_.position || now.rotation != poseInBody_.rotation) body_->MarkRearranged();
        poseInBody_ = now;
    }
}

void Shape::PlaceInTree() {
    btVector3 low, high;
    geometry_->getAabb(pose_, low, high);
    bounds_ = btDbvtVolume::FromMM(low, high);

    btDbvt& tree = PhysicsWorld::Current().Tree();
    if (!leaf_) {
        leaf_ = tree.insert(bounds_, this);
        return;
    }
    // A leaf that is stretched ahead of a fast body lasts it several steps.
    constexpr float kStepsAhead = 6;
    // A copy, because update enlarges the volume it is given, while searches need bounds_ to stay
    // tight.
    btDbvtVolume roomy = bounds_;
    tree.update(leaf_, roomy, ToBullet(body_ ? body_->StepMotion() * kStepsAhead : Vec3{}), kLeafSlack);
}

// Summed from local poses, so that it stays exactly the same however the body moves.
Node::Pose Shape::MeasurePoseInBody() const {
    Node::Pose pose{collider_.Center() * scale_};
    for (const Node* node = &collider_.node(); node != &body_->GetNode(); node = node->Parent()) {
        // With no rotations, a centre of 1 along y at scale 2 starts as (0, 2, 0), and a local
        // position of (3, 0, 0) under a parent of scale 2 makes it (6, 2, 0).
        pose = {node->LocalPosition() * node->Parent()->WorldScale() + node->LocalRotation() * pose.position,
                node->LocalRotation() * pose.rotation};
    }
    return pose;
}

}  // namespace vantorq::physics
