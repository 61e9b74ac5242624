#pragma once

#include "engine/core/Event.h"
#include "engine/ui/controls/PointerHandler.h"

namespace vantorq {

/// Squashes under the finger and springs back. Both that and the grey of a button that is not interactable are only
/// drawn: the node's scale and its graphics' colours stay free for the game.
class Button : public PointerHandler {
public:
    Event<> onClick;
    /// The finger came down on it.
    Event<> onPress;
    bool squashes = true;
    bool greysOut = true;

    bool IsPressed() const { return pressed_; }
    /// The scale that it is drawn at just now.
    Vec2 Squash() const;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnClick(const PointerEvent&) override { onClick(); }

private:
    bool pressed_ = false;
    double releasedAt_ = -1e9;
};

}  // namespace vantorq
