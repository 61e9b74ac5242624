#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/Physics.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/Solver.h"

namespace vantorq::physics {

class Body;

/// All bodies and shapes, and the order of a physics step. One exists at a time, inside the Engine.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    static PhysicsWorld& Current() { return *current_; }

    /// Before game code's fixed updates.
    void BeginStep();
    /// After them: moves the bodies and reports the contacts.
    void Step(float step);
    /// `fraction` is how far the frame has run into the step to come.
    void Interpolate(float fraction);

    /// Carries out the changes that shapes have noted. Whoever searches calls this first.
    void Refresh();
    /// Visits the shapes whose bounds reach into `bounds`. Searches do not nest.
    template <class Visit>
    void ForEachNear(const btDbvtVolume& bounds, Visit visit) const {
        for (const Shape* shape : Near(bounds)) visit(*shape);
    }
    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float length,
                                      const std::function<bool(const Shape&)>& accepts) const;

    bool LayersMeet(Layer a, Layer b) const { return !ignoredLayers_[static_cast<int>(a)].Has(b); }
    void IgnoreLayers(Layer layer, LayerMask others, bool ignore);
    static void IgnorePair(Collider& a, Collider& b, bool ignore);

    // For bodies and shapes.
    static Body* BodyAbove(const Node& node);
    /// Has every collider of a tree look for its body again.
    static void RegroupTree(const Node& node);
    void Add(Body& body) { bodies_.push_back(&body); }
    void Remove(Body& body) { std::erase(bodies_, &body); }
    void QueueRefresh(Shape& shape) { stale_.push_back(&shape); }
    void NoteChanged(Shape& shape) { changed_.push_back(&shape); }
    void Forget(Shape& shape);
    uint32_t NextId() { return ++lastId_; }
    uint64_t StepNumber() const { return stepNumber_; }
    btDiscreteDynamicsWorld& Dynamics() { return solver_.World(); }
    btDbvt& Tree() { return tree_; }

private:
    const std::vector<const Shape*>& Near(const btDbvtVolume& bounds) const;
    void NoteTriggers(const Shape& shape);

    static inline PhysicsWorld* current_ = nullptr;

    Solver solver_;
    btDbvt tree_;
    ContactTracker contacts_;
    std::vector<Body*> bodies_;
    std::vector<Shape*> stale_;
    /// The shapes that have changed since the last step's contacts were found.
    std::vector<Shape*> changed_;
    std::array<LayerMask, kLayerCount> ignoredLayers_;
    uint32_t lastId_ = 0;
    uint64_t stepNumber_ = 0;

    mutable std::vector<const btDbvtNode*> unsearched_;
    mutable std::vector<const Shape*> found_;
};

}  // namespace vantorq::physics
