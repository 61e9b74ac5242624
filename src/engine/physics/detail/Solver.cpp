/*
 * Has Bullet find and resolve contacts and move the bodies, then turns its contact points into
 * notes for the tracker. The constructor installs two hooks: one drops pairs of shapes that are
 * not to meet, the other turns contact normals on mesh triangles. User pointers on bodies and
 * geometry lead back to the shapes. NoteContacts reads what the last Step left behind, so it has
 * to follow that call.
 */
#include "engine/physics/detail/Solver.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "engine/physics/detail/Body.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/Shape.h"

namespace vantorq::physics {
namespace {

constexpr int kPooledContacts = 512;
constexpr float kSecondsStillBeforeSleep = 0.5f;
constexpr float kTouchingDistance = 0.02f;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
    return pools;
}

// Every body is a compound, so every pair of shapes comes through here. A compound itself has no Shape.
bool ShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* first = static_cast<const Shape*>(a->getUserPointer());
    const auto* second = static_cast<const Shape*>(b->getUserPointer());
    return !first || !second || first->Meets(*second);
}

// A contact with a mesh pushes along the triangle's face, or a body sliding over a seam would trip on its edge.
bool SmoothSeams(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int, int,
                 const btCollisionObjectWrapper* b, int, int) {
    const bool meshIsFirst = a->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
    const btCollisionObjectWrapper* mesh = meshIsFirst ? a : b;
    const btCollisionObjectWrapper* other = meshIsFirst ? b : a;
    if (mesh->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) return false;

    const btVector3* corners = static_cast<const btTriangleShape*>(mesh->getCollisionShape())->m_vertices1;
    const btTransform& pose = mesh->getWorldTransform();
    Vec3 face = Normalized(FromBullet(pose.getBasis() * (corners[1] - corners[0]).cross(corners[2] - corners[0])));
    if (face == Vec3{}) return false;
    const bool facesOther = dot(face, FromBullet(other->getWorldTransform().getOrigin() - pose * corners[0])) >= 0;
    // Bullet's normal points from b to a: away from the other shape when the mesh is a, toward it
    // when the mesh is b.
    if (facesOther == meshIsFirst) face = -face;

    // The gap is now measured along the new normal: with the old one 60 degrees off, a depth of
    // 0.1 becomes 0.05.
    contact.m_distance1 *= std::abs(dot(face, FromBullet(contact.m_normalWorldOnB)));
    contact.m_normalWorldOnB = ToBullet(face);
    return true;
}

const Shape* ShapeOf(const btCollisionObject& object, int childIndex) {
    const auto* body = static_cast<const Body*>(object.getUserPointer());
    // A fixed object has no body as its user pointer, and its one geometry leads to the Shape.
    return body ? body->SolidAt(childIndex) : static_cast<const Shape*>(object.getCollisionShape()->getUserPointer());
}

Vec3 VelocityBeforeSolve(const Shape& shape) {
    return shape.GetBody() ? shape.GetBody()->VelocityBeforeSolve() : Vec3{};
}

}  // namespace

Solver::Solver()
    : configuration_(SmallPools()),
      dispatcher_(&configuration_),
      world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    // The boxes of sleeping objects are then not refreshed each step; Shape::Place updates those
    // of fixed ones itself.
    world_.setForceUpdateAllAabbs(false);
    world_.getDispatchInfo().m_useContinuous = false;
    // These three are Bullet globals and hold for every world in the process.
    gCompoundChildShapePairCallback = ShapesMeet;
    gContactAddedCallback = SmoothSeams;
    gDeactivationTime = kSecondsStillBeforeSleep;
}

void Solver::LeanWorld::Advance(float step) {
    getDispatchInfo().m_timeStep = getSolverInfo().m_timeStep = step;
    // The order matters: contacts are found at the poses before the move, islands group what is
    // solved together, and the solved velocities then move the bodies.
    performDiscreteCollisionDetection();
    calculateSimulationIslands();
    solveConstraints(getSolverInfo());
    integrateTransforms(step);
    updateActivationState(step);
}

void Solver::NoteContacts(ContactTracker& contacts) {
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        // Fixed objects are asleep, so a body resting on one drops out once it sleeps too.
        if (!manifold.getBody0()->isActive() && !manifold.getBody1()->isActive()) continue;
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Bullet also keeps points that still have a gap; beyond the touching distance, one
            // counts only if it pushed.
            if (point.getDistance() > kTouchingDistance && point.getAppliedImpulse() <= 0) continue;
            const Shape* a = ShapeOf(*manifold.getBody0(), point.m_index0);
            const Shape* b = ShapeOf(*manifold.getBody1(), point.m_index1);
            if (!a || !b) continue;
            // The velocity of b relative to a is taken from before the solve, which may have
            // removed the speed of the impact.
            contacts.Note(*a, *b,
                          {FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB),
                           VelocityBeforeSolve(*b) - VelocityBeforeSolve(*a)});
            // One note per manifold is enough, from the first point that qualifies.
            break;
        }
    }
}

}  // namespace vantorq::physics
