#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace vantorq {

class Collider;
class RunningRoutine;
struct Collision;

/// Lets the starter of a routine stop it. An empty handle, or one to a routine that has ended, does nothing.
class RoutineHandle {
public:
    bool IsRunning() const;
    void Stop();

private:
    friend class RoutineScheduler;

    Ref<RunningRoutine> routine_;
};

/// A piece of behaviour on a node; made by Node::Add. Override the life-cycle calls that you need.
class Component : public Object {
public:
    Node& node() const { return *node_; }

    /// A disabled component loses its updates. It keeps its routines and its contact events.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    /// Enabled, on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return live_; }

    /// Removes this component from its node when the frame ends.
    void Destroy();
    void DestroyNow();

    /// Runs the routine at once up to its first wait. It dies for good when the node is deactivated or destroyed; on an
    /// inactive node it does not begin.
    RoutineHandle StartRoutine(Routine routine);
    /// A routine that calls `action` once `seconds` of scaled time have passed.
    RoutineHandle After(float seconds, std::function<void()> action);
    void StopAllRoutines() { ++routineEpoch_; }

    // Contacts, reported after each physics step to the components on the collider's node and on its rigid body's.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    /// Once, when the node is first active in the hierarchy, whether or not this component is enabled.
    virtual void Awake() {}
    /// Whenever IsActiveAndEnabled turns true, and false again.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the first update.
    virtual void Start() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}
    /// The game is closing; saving still works.
    virtual void OnQuit() {}
    /// The game went to the background, or came back.
    virtual void OnBackground(bool /*hidden*/) {}

    /// For components that mirror their node elsewhere; the two calls below reach only those that asked.
    void WatchNode();
    /// The world pose changed. Not repeated until the pose has been read again.
    virtual void OnNodeMoved() {}
    /// The node's layer changed, or it or an ancestor got a new parent.
    virtual void OnNodeRegrouped() {}

private:
    friend class Node;
    friend class RunningRoutine;
    friend class Scene;
    friend class SceneBuilder;

    enum Phase : uint8_t { kFixedUpdate, kUpdate, kLateUpdate, kPhaseCount };

    // A component that does not override one of these is called once, and from then on costs the frame nothing.
    /// Before each physics step.
    virtual void FixedUpdate() { Ignore(kFixedUpdate); }
    virtual void Update() { Ignore(kUpdate); }
    /// After every update, routine and tween of the frame.
    virtual void LateUpdate() { Ignore(kLateUpdate); }

    void Ignore(Phase phase) { ignoredPhases_ |= 1 << phase; }
    /// Wakes, enables or disables, as the node's and this component's flags now ask.
    void Refresh();
    void StartOnce();

    Node* node_ = nullptr;
    uint32_t routineEpoch_ = 0;
    uint8_t ignoredPhases_ = 0;
    uint8_t listedPhases_ = 0;
    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;
    bool started_ = false;
    bool dying_ = false;
    bool watchesNode_ = false;
};

}  // namespace vantorq
