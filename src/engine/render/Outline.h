#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace vantorq {

/// While enabled, draws a line round the silhouette of the opaque meshes on its node and below.
class Outline : public Component {
public:
    enum class Mode {
        /// Also where something else hides the object.
        All,
        Visible
    };

    Color color = kWhite;
    /// In thousandths of the screen's height.
    float width = 2;
    Mode mode = Mode::Visible;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vantorq
