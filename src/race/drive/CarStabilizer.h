#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class EngineController;
struct SplineSample;

/// Keeps a crash at racing speed a matter of seconds lost. Left to the solver, a graze at 150 units a second rolls the
/// car onto its side, throws it over the rooftops or squeezes it through the barrier.
class CarStabilizer : public Component {
public:
    Ref<EngineController> car;
    /// Units a second away from the road; above what ramps and jumpers give.
    float fastestRise = 13;

private:
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision&) override { AbsorbKnock(); }
    void OnCollisionStay(const Collision&) override { AbsorbKnock(); }

    bool IsRacing() const;
    void AbsorbKnock();
    void LimitRise(const SplineSample& road, float fastest);
    void RightItself(const SplineSample& road);
    void KeepWithinBarriers(const SplineSample& road);
};

}  // namespace vantorq
