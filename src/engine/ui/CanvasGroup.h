#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// Fades or switches off all the UI at and below its node. At alpha 0 it still takes presses.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    /// When false, controls below are hit but do not answer.
    bool interactable = true;
    /// When false, presses pass through.
    bool blocksPointer = true;
};

}  // namespace vantorq
