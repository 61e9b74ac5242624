#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace vantorq {

class Node;
struct TweenState;

/// A handle to a change spread over time: `Tween::Scale(node(), 0, 0.3f).SetEase(Ease::InQuad).OnComplete(...)`.
/// A tween outlives its target's deactivation, is dropped with its target, and never completes once stopped.
/// It takes its start value when it begins, after its delay. Unless told otherwise it eases out, on scaled time.
class Tween {
public:
    /// Receives the eased progress.
    using Step = std::function<void(float)>;

    /// The general form: `begin` is called once, when the delay is over, and hands back the step.
    static Tween Begin(const Object& target, float duration, std::function<Step()> begin);

    /// From whatever `get` answers when the tween begins.
    template <class T, class Get, class Set>
    static Tween To(const Object& target, T to, float duration, Get get, Set set) {
        return Begin(target, duration, [=]() -> Step {
            return [from = T(get()), to, set](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); };
        });
    }
    static Tween Value(const Object& target, float from, float to, float duration, std::function<void(float)> set);
    static Tween Count(const Object& target, int from, int to, float duration, std::function<void(int)> set);

    static Tween Move(Node& node, Vec3 to, float duration);
    static Tween LocalMove(Node& node, Vec3 to, float duration);
    /// To a world position in `hops` arcs of that height.
    static Tween Jump(Node& node, Vec3 to, float height, int hops, float duration);
    static Tween Scale(Node& node, Vec3 to, float duration);
    static Tween Scale(Node& node, float to, float duration) { return Scale(node, Vec3(to), duration); }
    /// To world or local Euler angles, by the shortest way.
    static Tween Rotate(Node& node, Vec3 to, float duration);
    static Tween LocalRotate(Node& node, Vec3 to, float duration);
    /// About the node's own axes, by angles that may exceed 360.
    static Tween RotateBy(Node& node, Vec3 degrees, float duration);

    static void StopAll(const Object& target);

    Tween SetEase(Ease ease);
    Tween SetDelay(float seconds);
    /// Runs on real time, and so through a pause.
    Tween SetUnscaled();
    /// Runs there and back until stopped.
    Tween SetPingPong();
    /// Called after each step.
    Tween OnUpdate(std::function<void()> callback);
    Tween OnComplete(std::function<void()> callback);
    /// Also drops the tween with `owner`: for callbacks that capture something other than the target.
    Tween OwnedBy(const Object& owner);

    bool IsRunning() const;
    void Stop();

private:
    Ref<TweenState> state_;
};

/// Holds and advances every tween. One exists at a time, inside the Engine.
class TweenRunner {
public:
    TweenRunner();
    ~TweenRunner();

    void Update();

private:
    friend class Tween;

    static inline TweenRunner* current_ = nullptr;

    std::vector<std::unique_ptr<TweenState>> tweens_;
};

}  // namespace vantorq
