#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace vantorq {

class Painter;

/// Something drawn in its node's rectangle: parents under children, earlier siblings under later. Disabled, it hides.
class Graphic : public Component {
public:
    Color color = kWhite;
    /// Stops presses, even at alpha 0. A control needs none of this: its own rectangle takes them.
    bool blocksPointer = false;

    UiRect& rect() const { return UiRect::Of(node()); }
    void SetAlpha(float alpha) { color.a = alpha; }

    virtual void Paint(Painter& painter, Rect area) const = 0;
};

}  // namespace vantorq
