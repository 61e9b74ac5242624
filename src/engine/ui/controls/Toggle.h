#pragma once

#include "engine/ui/controls/Button.h"

namespace vantorq {

/// A button that is on or off.
class Toggle : public Button {
public:
    /// Raised only by a change.
    Event<bool> onValueChanged;
    /// Shown in one state each; both may be left empty.
    Ref<Node> onLook, offLook;

    bool IsOn() const { return on_; }
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void OnClick(const PointerEvent& event) override;

private:
    bool on_ = false;
};

}  // namespace vantorq
