#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace vantorq {

/// What a routine waits for.
struct [[nodiscard]] Wait {
    enum class Kind : uint8_t { Frame, Seconds, RealSeconds, EndOfFrame, PhysicsStep };

    Kind kind = Kind::Frame;
    float seconds = 0;
};

inline Wait NextFrame() {
    return {Wait::Kind::Frame};
}
/// Scaled time; at least one frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
/// Unscaled time, which also passes during a pause.
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
inline Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}

/// Timed behaviour that reads top to bottom: a coroutine that awaits the waits above, or another Routine to run it to
/// its end. Hand it to Component::StartRoutine. Take arguments by value, and hold Refs, not pointers, across a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        std::suspend_always await_transform(Routine&& routine) {
            inner = std::exchange(routine.coroutine_, nullptr);
            return {};
        }

        ~promise_type() {
            if (inner) inner.destroy();
        }

        Wait wait;
        std::coroutine_handle<promise_type> inner;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

    /// Runs up to the next wait and hands it back; null once the routine has ended. Rethrows what the routine threw.
    const Wait* Advance() { return Advance(coroutine_); }

private:
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}
    static const Wait* Advance(Coroutine coroutine);

    Coroutine coroutine_;
};

}  // namespace vantorq
