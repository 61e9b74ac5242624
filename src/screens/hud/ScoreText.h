#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// A distance whose metre sign trails the number. It sits on the node of the number's label.
class ScoreText : public Component {
public:
    Ref<Node> meterSign;

    void UpdateScore(int score);
};

}  // namespace vantorq
