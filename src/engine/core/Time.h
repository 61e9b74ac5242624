#pragma once

#include <cstdint>

namespace vantorq {

/// The game's clocks, in seconds. They advance only by the frame times handed to the engine.
class Time {
public:
    static constexpr float kDefaultPhysicsStep = 0.02f;
    /// A longer frame counts as this long, so that a stall is not followed by a leap.
    static constexpr float kLongestFrame = 0.1f;

    /// The scaled length of this frame; inside a physics step, the step.
    static float Delta() { return state_.inPhysicsStep ? state_.runningStep : state_.delta; }
    static float UnscaledDelta() { return state_.unscaledDelta; }
    /// Scaled time since the process started.
    static double Now() { return state_.now; }
    static double UnscaledNow() { return state_.unscaledNow; }
    static uint64_t Frame() { return state_.frame; }

    static float Scale() { return state_.scale; }
    /// Takes effect with the next frame.
    static void SetScale(float scale) { state_.scale = scale; }
    /// Scaled time that one physics step covers. At 0 physics stands.
    static float PhysicsStep() { return state_.physicsStep; }
    static void SetPhysicsStep(float step) { state_.physicsStep = step; }

    /// The frame rate that the window's loop aims at; 0 or less leaves it to the display.
    static int TargetFrameRate() { return state_.targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { state_.targetFrameRate = framesPerSecond; }

private:
    friend class Engine;

    struct State {
        float delta = 0, unscaledDelta = 0;
        double now = 0, unscaledNow = 0;
        uint64_t frame = 0;
        float scale = 1;
        float physicsStep = kDefaultPhysicsStep;
        float runningStep = 0;
        bool inPhysicsStep = false;
        int targetFrameRate = 60;
    };

    static void BeginFrame(float seconds);

    static State state_;
};

}  // namespace vantorq
