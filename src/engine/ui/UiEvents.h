#pragma once

#include "engine/ui/controls/PointerHandler.h"

namespace vantorq {

/// Hands the pointer to the UI as each frame begins. One exists at a time, inside the Engine.
class UiEvents {
public:
    /// Whether a control or a blocking graphic lies under the pointer. In the frame of a press it answers for the UI
    /// that was pressed, even if the press has closed it.
    static bool IsPointerOverUi();

    UiEvents();
    ~UiEvents();

    void Update();

private:
    void Press();
    void Drag();
    void Release();
    PointerEvent Now() const;

    static inline UiEvents* current_ = nullptr;

    Ref<PointerHandler> pressed_, dragged_;
    Vec2 pressPosition_;
    Vec2 fittedScreen_;
    bool pressWasOnUi_ = false;
    bool dragging_ = false;
};

}  // namespace vantorq
