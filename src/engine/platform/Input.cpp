/*
 * Queues input events and turns them into one steady state per frame. The feeding calls append to
 * the queue; BeginFrame clears what lasts a single frame, then hands events from the front to
 * Apply, which folds them into the shared `state_`. Held keys bypass the queue and change at once.
 */
#include "engine/platform/Input.h"

#include <cctype>

namespace vantorq {

Input::State Input::state_;

bool Input::KeyPressed(std::string_view name) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::any_of(state_.keys,
                               [&](const std::string& key) { return std::ranges::equal(key, name, {}, lower, lower); });
}

void Input::Press(Vec2 position) {
    state_.queue.push_back({Queued::Kind::Press, position});
}

void Input::Move(Vec2 position) {
    state_.queue.push_back({Queued::Kind::Move, position});
}

void Input::Release() {
    state_.queue.push_back({Queued::Kind::Release});
}

void Input::PressKey(std::string name) {
    state_.queue.push_back({Queued::Kind::Key, {}, std::move(name)});
}

void Input::HoldKey(const std::string& name, bool held) {
    if (held) {
        state_.heldKeys.insert(name);
    } else {
        state_.heldKeys.erase(name);
    }
}

void Input::Type(std::string text) {
    state_.queue.push_back({Queued::Kind::Text, {}, std::move(text)});
}

// A frame takes in at most one press or release, so that even the quickest tap is seen whole and where it happened.
void Input::BeginFrame() {
    const Vec2 before = state_.position;
    state_.pressed = state_.released = false;
    state_.keys.clear();
    state_.text.clear();
    // A press and a release queued together take two frames: the loop stops after the press, and
    // the release waits for the next call.
    for (; !state_.queue.empty() && !state_.pressed && !state_.released; state_.queue.pop_front()) {
        Apply(state_.queue.front());
    }
    // A finger that lands far from where the last one lifted is no drag: from (100, 200) to (400,
    // 700) gives zero, not (300, 500).
    state_.delta = state_.pressed ? Vec2{} : state_.position - before;
}

void Input::Apply(const Queued& event) {
    switch (event.kind) {
        case Queued::Kind::Press:
            // A press while already held only moves the pointer, and a release with nothing held
            // reports nothing.
            state_.pressed = !state_.held;
            state_.held = true;
            state_.position = event.position;
            break;
        case Queued::Kind::Move: state_.position = event.position; break;
        case Queued::Kind::Release:
            state_.released = state_.held;
            state_.held = false;
            break;
        case Queued::Kind::Key: state_.keys.push_back(event.text); break;
        case Queued::Kind::Text: state_.text += event.text; break;
    }
}

}  // namespace vantorq
