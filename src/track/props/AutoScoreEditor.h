#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// A designer's tool for distance signs: it shows each "m" of the label on its node at half size.
class AutoScoreEditor : public Component {
public:
    /// Doing so again changes nothing.
    void ShrinkUnits();
};

}  // namespace vantorq
