/*
 * Animates values over time. The factories add a TweenState to the current TweenRunner, which must
 * therefore exist, and return a Tween as a handle whose setters adjust that state. In each frame
 * the runner advances the running tweens: once its delay is over, a tween captures its start,
 * feeds eased progress to its step function and, unless it is a ping-pong, ends with onComplete.
 * States that were stopped, or whose target or owner is gone, are dropped at the end of the
 * update.
 */
#include "engine/animation/Tween.h"

#include "engine/core/Guarded.h"
#include "engine/scene/Component.h"

namespace vantorq {

struct TweenState : Object {
    bool IsRunning() const { return IsAlive() && target && owner; }
    void Stop() { Invalidate(); }
    void Advance();

    Ref<const Object> target;
    // The same object as the target until OwnedBy names another; the loss of either ends the
    // tween.
    Ref<const Object> owner;
    float duration = 0;
    float delay = 0;
    // A double, so that a ping-pong that runs for long does not lose small frame times to
    // rounding.
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool pingPong = false;
    std::function<Tween::Step()> begin;
    Tween::Step step;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

void TweenState::Advance() {
    const float delta = unscaled ? Time::UnscaledDelta() : Time::Delta();
    // A paused tween leaves its target alone, unless it takes no time at all.
    if (delta == 0 && duration + delay > 0) return;
    elapsed += delta;
    if (elapsed < delay) return;

    // Deferred until the delay is over, so the motion starts from where the target is then, not
    // from where it was when the tween was made.
    if (!step) step = begin();
    // A zero duration counts as one finished lap, so the first step goes straight to the end.
    const double laps = duration > 0 ? (elapsed - delay) / duration : 1;
    // A ping-pong's progress rises and falls: 0.25 laps give 0.25, 1.25 give 0.75, and 2 give 0
    // again. Without it, Eased turns laps beyond 1 into exactly 1.
    step(Eased(ease, static_cast<float>(pingPong ? 1 - std::abs(std::fmod(laps, 2) - 1) : laps)));
    if (onUpdate && IsRunning()) onUpdate();
    // The step or onUpdate may have stopped the tween, and then onComplete must not run.
    if (laps < 1 || pingPong || !IsRunning()) return;

    // Stopped first, so that the tween no longer counts as running inside its own onComplete.
    Stop();
    if (onComplete) onComplete();
}

namespace {

using GetVec3 = Vec3 (Node::*)() const;
using SetVec3 = void (Node::*)(Vec3);

Tween Travel(Node& node, GetVec3 get, SetVec3 set, Vec3 to, float duration, float height = 0, int hops = 0) {
    return Tween::Begin(node, duration, [=, &node]() -> Tween::Step {
        return [=, &node, from = (node.*get)()](float t) {
            const float hop = Repeat(t * hops, 1);
            (node.*set)(t == 1 ? to : LerpUnclamped(from, to, t) + kUp * (height * 4 * hop * (1 - hop)));
        };
    });
}

// glm::slerp takes the shorter way round, so going from 0 to 270 degrees about one axis turns 90
// degrees backwards. RotateBy suits longer turns.
Tween Turn(Node& node, Quat (Node::*get)() const, void (Node::*set)(Quat), Vec3 to, float duration) {
    return Tween::Begin(node, duration, [=, &node]() -> Tween::Step {
        return [=, &node, from = (node.*get)()](float t) { (node.*set)(glm::slerp(from, FromEuler(to), t)); };
    });
}

}  // namespace

Tween Tween::Begin(const Object& target, float duration, std::function<Step()> begin) {
    TweenState& state = *TweenRunner::current_->tweens_.emplace_back(std::make_unique<TweenState>());
    state.target = state.owner = &target;
    state.duration = duration;
    state.begin = std::move(begin);

    Tween tween;
    tween.state_ = state;
    return tween;
}

Tween Tween::Value(const Object& target, float from, float to, float duration, std::function<void(float)> set) {
    return To(
        target, to, duration, [from] { return from; }, std::move(set));
}

// Blends from a progress of 0..1 and rounds: between 10 and 20, an eased 0.26 gives 12.6 and so
// 13.
Tween Tween::Count(const Object& target, int from, int to, float duration, std::function<void(int)> set) {
    return Value(target, 0, 1, duration, [=](float t) { set(RoundToInt(std::lerp(from, to, t))); });
}

Tween Tween::Move(Node& node, Vec3 to, float duration) {
    return Travel(node, &Node::Position, &Node::SetPosition, to, duration);
}

Tween Tween::LocalMove(Node& node, Vec3 to, float duration) {
    return Travel(node, &Node::LocalPosition, &Node::SetLocalPosition, to, duration);
}

// Linear replaces the default OutQuad so that all hops last equally long; a later SetEase would
// undo that.
Tween Tween::Jump(Node& node, Vec3 to, float height, int hops, float duration) {
    return Travel(node, &Node::Position, &Node::SetPosition, to, duration, height, hops).SetEase(Ease::Linear);
}

Tween Tween::Scale(Node& node, Vec3 to, float duration) {
    return Travel(node, &Node::Scale, &Node::SetScale, to, duration);
}

Tween Tween::Rotate(Node& node, Vec3 to, float duration) {
    return Turn(node, &Node::Rotation, &Node::SetRotation, to, duration);
}

Tween Tween::LocalRotate(Node& node, Vec3 to, float duration) {
    return Turn(node, &Node::LocalRotation, &Node::SetLocalRotation, to, duration);
}

// Scales the angles instead of blending two rotations, so 360 degrees make a full turn, where
// slerp would see no turn at all. The turn is applied on the right of the start rotation, hence
// about the node's own axes.
Tween Tween::RotateBy(Node& node, Vec3 degrees, float duration) {
    return Begin(node, duration, [=, &node]() -> Step {
        return
            [=, &node, from = node.LocalRotation()](float t) { node.SetLocalRotation(from * FromEuler(degrees * t)); };
    });
}

// Matches the target, not the owner. It only marks tweens as stopped and erases nothing, so a
// callback may call it while Update walks the list.
void Tween::StopAll(const Object& target) {
    for (const auto& tween : TweenRunner::current_->tweens_) {
        if (tween->target == &target) tween->Stop();
    }
}

Tween Tween::SetEase(Ease ease) {
    state_->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) {
    state_->delay = seconds;
    return *this;
}

Tween Tween::SetUnscaled() {
    state_->unscaled = true;
    return *this;
}

Tween Tween::SetPingPong() {
    state_->pingPong = true;
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) {
    state_->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) {
    state_->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OwnedBy(const Object& owner) {
    state_->owner = &owner;
    return *this;
}

bool Tween::IsRunning() const {
    return state_ && state_->IsRunning();
}

void Tween::Stop() {
    if (state_) state_->Stop();
}

TweenRunner::TweenRunner() {
    current_ = this;
}

TweenRunner::~TweenRunner() {
    current_ = nullptr;
}

void TweenRunner::Update() {
    // A tween that a callback starts begins with the next frame.
    for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
        // The list holds pointers, so this reference stays valid when a callback adds a tween and
        // the vector grows.
        TweenState& tween = *tweens_[i];
        if (!tween.IsRunning()) continue;
        // One that fails could never reach its end, and would fail again in every frame.
        bool failed = true;
        Guarded(tween.owner.Get(), [&] {
            tween.Advance();
            failed = false;
        });
        if (failed) tween.Stop();
    }
    // Erasing waits until the loop is over, so the indices hold while callbacks run.
    std::erase_if(tweens_, [](const auto& tween) { return !tween->IsRunning(); });
}

}  // namespace vantorq
