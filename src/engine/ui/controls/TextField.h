#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/controls/PointerHandler.h"

namespace vantorq {

class Label;

/// One line that the player types, always shown as plain text. A press on it begins the editing; Return or a press
/// elsewhere ends it.
class TextField : public PointerHandler {
public:
    Event<> onBeginEdit;
    Event<const std::string&> onValueChanged;
    /// The editing was ended with Return.
    Event<> onSubmit;
    Ref<Label> label;
    /// Shown while the field is empty, and blinking after the text while it is edited; both may be left empty.
    Ref<Node> placeholder, caret;
    /// In characters; 0 for no limit.
    int characterLimit = 0;

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    void BeginEdit();
    void EndEdit();

    void OnPointerDown(const PointerEvent&) override { BeginEdit(); }

private:
    void OnDisable() override { EndEdit(); }
    void Update() override;
    void Show();

    std::string text_;
    bool editing_ = false;
    uint64_t beganInFrame_ = 0;
};

}  // namespace vantorq
