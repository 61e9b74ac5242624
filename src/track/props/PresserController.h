#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorq {

class MeshRenderer;

/// A hydraulic press, whose stroke is its mesh's first blend shape.
struct Presser {
    Ref<MeshRenderer> renderer;
    /// The weight when pressed, and its change each second.
    float targetVal = 100;
    float speed = 100;
    /// Seconds of rest at each end, and before the first stroke.
    float delay = 0;
    float startDelay = 0;
};

/// Keeps its presses going up and down.
class PresserController : public Component {
public:
    std::vector<Presser> pressers;

private:
    void Start() override;
    static Routine PresserControl(Presser presser);
};

}  // namespace vantorq
