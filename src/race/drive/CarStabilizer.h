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
    /// The rate, per second, at which a sideways slide dies in the air, so that a jump or a flight can be steered.
    float airGrip = 0;

private:
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override { AbsorbKnock(collision); }
    void OnCollisionStay(const Collision& collision) override { AbsorbKnock(collision); }

    bool IsRacing() const;
    void AbsorbKnock(const Collision& collision);
    void PloughOn(const SplineSample& road);
    void GripTheAir();
    void LimitRise(const SplineSample& road, float fastest);
    void RightItself(const SplineSample& road);
    void KeepWithinBarriers(const SplineSample& road);

    /// Along the road, before this physics step.
    float pace_ = 0;
};

}  // namespace vantorq
