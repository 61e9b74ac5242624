#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace vantorq {

class MeshRenderer;

/// Makes an exhaust or an engine throb, by pulsing its blend shapes one after the other.
class ExhaustEngine : public Component {
public:
    /// The weight at the peak of a pulse.
    float magnitude = 100;
    /// Seconds for all the pulses, and by which each overlaps the next.
    float duration = 1, interval = 0;
    int blendKeyCount = 5;

    /// Shows a child, with its second material in that colour.
    void Activate(int index, Color color);

private:
    void OnEnable() override;
    Routine Cycle();
    Routine Pulse(int key, float seconds);

    std::vector<Ref<MeshRenderer>> renderers_;
    RoutineHandle cycle_;
};

}  // namespace vantorq
