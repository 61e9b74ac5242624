#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "frame/shared/ClampValues.h"

namespace vantorq {

class EngineController;
class SoftResetPoint;

/// Keeps a racing car's pitch and roll near the road's, and puts a car that has left the road back on it.
class CarConstraint : public Component {
public:
    // Degrees; pitch and roll are measured from the road's.
    ClampValues clamp_rotX{-5, 5};
    ClampValues clamp_rotY{-45, 45};
    ClampValues clamp_rotZ{-5, 5};
    /// The yaw range, narrowed toward the road's edges while `roadLimitsActive`.
    ClampValues dynamicClamp_rotY{-45, 45};
    bool roadLimitsActive = false;
    /// The player's reset flash is running.
    bool resetPosActive = false;
    /// How hard spinning is calmed after a ramp; wears off by 1 a second.
    float deltaJump = 0;
    /// While not negative, how fast the car is turned back to the road's pitch and roll, in place of the usual rate.
    /// A flight lets the car go and then takes it firmly back once it lands.
    float forcedConstraintSpeed = -1;

    static float roadWidth();
    static float GetSurfaceDistance(Vec3 a, Vec3 b) { return Length(Vec2(a.x - b.x, a.z - b.z)); }

    /// A range left out returns to its default.
    void SetClampValue(std::optional<ClampValues> x, std::optional<ClampValues> y, std::optional<ClampValues> z);
    void AssignResetPoints(const std::vector<Ref<SoftResetPoint>>& points);
    /// Picks the last reset point that the car has passed.
    void ResetPointRadar();
    void ResetPosition();
    void RotateReset();
    /// Eases a car that leans far out of its ranges back to the road's rotation.
    void ClampRotation2();
    /// How often the car has been put back on the road.
    int ResetCount() const { return resetCount_; }

private:
    void Awake() override;
    void FixedUpdate() override;

    bool IsTumbling() const;
    /// Under the car, each in -180..180.
    Vec3 RoadAngles() const;
    void ClampRoadLimits();
    void ClampRotation();
    Routine Recover();

    Ref<EngineController> controller_;
    ClampValues defaultClampX_, defaultClampY_, defaultClampZ_;
    std::vector<Ref<SoftResetPoint>> resetPoints_;
    Ref<SoftResetPoint> targetResetPoint_;
    RoutineHandle recovery_;
    int resetCount_ = 0;
};

}  // namespace vantorq
