#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UiEvents.h"

namespace vantorq {

namespace physics {
class PhysicsWorld;
}

/// The simulation: it owns the scene and the systems that serve it, and runs them in a frame's order. It needs no
/// window, and the same seed, frame times and input always play out alike. One exists at a time.
class Engine {
public:
    explicit Engine(uint64_t seed = 0, std::vector<SceneDefinition> scenes = {});
    ~Engine();

    /// One whole frame that took `seconds` of real time. `draw` is called when the scene is ready to be seen.
    void RunFrame(float seconds, const std::function<void()>& draw = {});
    void SetInBackground(bool hidden);
    /// Tells the components that the game is closing, then destroys the scene.
    void Quit();

private:
    void StepPhysics();

    std::unique_ptr<physics::PhysicsWorld> physics_;
    TweenRunner tweens_;
    SceneLoader loader_;
    UiEvents uiEvents_;
    Scene scene_;
    /// The part of a physics step that the frames have run ahead, 0..1.
    double stepFraction_ = 0;
};

}  // namespace vantorq
