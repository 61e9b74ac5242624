#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class EngineController;

/// Has a racing car put back on the road when no reset volume has caught it: wedged, overturned or fallen off.
class CarRescue : public Component {
public:
    Ref<EngineController> car;
    /// Seconds of trying to drive without getting anywhere.
    float patience = 2.5f;

    /// At once for a rival; behind the HUD's flash for the player.
    static void PutBack(EngineController& car);

private:
    void FixedUpdate() override;

    Vec3 lastHeadway_{};
    float stuckFor_ = 0;
};

}  // namespace vantorq
