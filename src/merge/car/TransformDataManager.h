#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "merge/car/TransformData.h"

namespace vantorq {

/// Knows where the wheels, parts, lights and skill mounts sit on one car body, and moves the car's own there.
class TransformDataManager : public Component {
public:
    /// Of the body within the car's build. Wheels, parts and lights are placed in the build's frame, not the body's.
    Vec3 TransformData_Base_Pos{0};
    /// The three mounts are placed in the body's frame.
    TransformData TransformData_Nos_Pos, TransformData_Rocket_Pos, TransformData_SpeedBooster_Pos;
    TirePositionData transformData_tires;
    std::vector<TransformData> transformData_breakLights;
    /// By model index.
    std::vector<ModTransformData> transformData_engines, transformData_exhausts, transformData_spoilers;

    /// Does nothing for a body that is not on a car.
    void ApplyTransformData();
    void SkillsApplyTransformData();
    /// Captures the present placement of everything on the car.
    void GatherTransformData();
    /// The car's part models, then its wheels, calipers and wheel colliders.
    std::vector<Node*> GetTransforms() const;

private:
    void TakeMounts();

    Ref<Node> nosBaseObj_, rocketBaseObj_, speedBoosterObj_;
    /// On the player's car, outside the car shop.
    bool carriesMounts_ = false;
};

}  // namespace vantorq
