#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace vantorq {

class Gradient;

/// Paints and numbers the rows of the bonus zone behind the finish line, which are its children.
class EndSceneManager : public Component {
public:
    std::vector<Color> colors;

    Gradient GetColors() const;

private:
    void Start() override;

    void PaintRows();
    void RateMultipliers();
};

}  // namespace vantorq
