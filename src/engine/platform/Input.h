#pragma once

#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace vantorq {

/// The one finger (or the mouse) and the keyboard, as they stand for this frame. Positions are screen pixels, y up.
class Input {
public:
    static bool PointerPressed() { return state_.pressed; }
    /// Also true in the frame of the press.
    static bool PointerHeld() { return state_.held; }
    static bool PointerReleased() { return state_.released; }
    static Vec2 PointerPosition() { return state_.position; }
    /// The movement since the last frame; zero in the frame of a press.
    static Vec2 PointerDelta() { return state_.delta; }

    /// By its name on the keyboard, in either case: "R", "Backspace", "Return".
    static bool KeyPressed(std::string_view name);
    /// By its name in capitals.
    static bool KeyHeld(const std::string& name) { return state_.heldKeys.contains(name); }
    /// UTF-8 text entered this frame.
    static const std::string& TypedText() { return state_.text; }
    /// Asks for the on-screen keyboard, where there is one.
    static void SetTextEntry(bool wanted) { state_.textEntry = wanted; }
    static bool WantsTextEntry() { return state_.textEntry; }

    // What the window or a test driver feeds in; it shows from the next frame on.
    static void Press(Vec2 position);
    static void Move(Vec2 position);
    static void Release();
    static void PressKey(std::string name);
    static void HoldKey(const std::string& name, bool held);
    static void Type(std::string text);

private:
    friend class Engine;

    struct Queued {
        enum class Kind { Press, Move, Release, Key, Text };

        Kind kind;
        Vec2 position;
        std::string text;
    };

    struct State {
        bool pressed = false, held = false, released = false;
        Vec2 position, delta;
        std::vector<std::string> keys;
        std::set<std::string> heldKeys;
        std::string text;
        bool textEntry = false;
        std::deque<Queued> queue;
    };

    static void BeginFrame();
    static void Apply(const Queued& event);

    static State state_;
};

}  // namespace vantorq
