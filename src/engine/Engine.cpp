/*
 * Advances the simulation frame by frame. RunFrame refreshes time and input and makes a due scene
 * switch, then runs UI events, component starts, physics, updates, tweens and late updates before
 * drawing and collecting garbage. Physics has its own step length, so one frame may hold several
 * steps or none, and the remainder carries over in stepFraction_.
 */
#include "engine/Engine.h"

#include "engine/core/Random.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/platform/Input.h"

namespace vantorq {

using Moment = RoutineScheduler::Moment;

Engine::Engine(uint64_t seed, std::vector<SceneDefinition> scenes)
    : physics_(std::make_unique<physics::PhysicsWorld>()), loader_(std::move(scenes)) {
    // This state lives outside the engine, so it is reset here; otherwise a run would depend on
    // the one before it.
    Time::state_ = {};
    Input::state_ = {};
    Random::Generator() = Rng(seed);
}

Engine::~Engine() = default;

void Engine::RunFrame(float seconds, const std::function<void()>& draw) {
    Time::BeginFrame(seconds);
    Input::BeginFrame();
    loader_.SwitchIfDue();

    uiEvents_.Update();
    scene_.StartPending();
    StepPhysics();
    scene_.Update();
    scene_.routines_.Resume(Moment::AfterUpdates);
    tweens_.Update();
    scene_.LateUpdate();

    if (draw) draw();
    scene_.routines_.Resume(Moment::EndOfFrame);
    scene_.CollectGarbage();
}

// Counted in steps rather than in seconds, so that slow motion neither skips nor repeats one when it sets in.
void Engine::StepPhysics() {
    constexpr float kShortestStep = 1e-4f;
    if (Time::PhysicsStep() < kShortestStep) return;
    // With a step of 0.02 s at normal speed, a frame of 0.05 s adds 2.5: two steps run, and 0.5 is
    // left for Interpolate and the next frame.
    stepFraction_ += Time::UnscaledDelta() * Time::Scale() / Time::PhysicsStep();

    Time::state_.inPhysicsStep = true;
    // The step length is tested in each round because component code run within a step may change
    // it.
    for (; stepFraction_ >= 1 && Time::PhysicsStep() >= kShortestStep; --stepFraction_) {
        Time::state_.runningStep = Time::PhysicsStep();
        physics_->BeginStep();
        scene_.FixedUpdate();
        physics_->Step(Time::Delta());
        scene_.routines_.Resume(Moment::AfterPhysicsStep);
    }
    Time::state_.inPhysicsStep = false;
    physics_->Interpolate(static_cast<float>(stepFraction_));
}

void Engine::SetInBackground(bool hidden) {
    scene_.SetInBackground(hidden);
}

void Engine::Quit() {
    scene_.Quit();
    scene_.Clear();
}

}  // namespace vantorq
