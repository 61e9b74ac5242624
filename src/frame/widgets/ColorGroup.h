#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace vantorq {

class Graphic;

/// Recolours a set of graphics at once.
class ColorGroup : public Component {
public:
    std::vector<Ref<Graphic>> gfx;
    /// Also those below them, as found at the start.
    bool affectChildren = false;
    Color overlayColor;

    /// A graphic that is switched off keeps its old colour.
    void SetColor(Color color);

private:
    void Start() override;

    std::vector<Ref<Graphic>> children_;
};

}  // namespace vantorq
