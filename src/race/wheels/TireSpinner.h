#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorq {

struct TirePositionData;

/// Places, spins and sizes a car's visible wheels. Each list runs front left, front right, rear left, rear right.
class TireSpinner : public Component {
public:
    /// The children of each spin about their x axis. The left ones are mounted turned by 180 degrees.
    std::vector<Ref<Node>> tires;
    std::vector<Ref<Node>> calipers;
    std::vector<Ref<Node>> colliders;
    float currentWheelSize = 1;

    void SpinTires(float carSpeed);
    /// Scales the wheels, and widens the track to make room for them.
    void SetSize(float size);
    /// Eases to that size, in place of any change under way.
    void SetSizeLerp(float size);
    /// The size that the wheels have, or are on their way to.
    float TargetSize() const { return resizing_.IsRunning() ? targetSize_ : currentWheelSize; }

    void AssignTireTransform(const TirePositionData& placements);
    TirePositionData GetTireTransform() const;
    /// The wheels, then the calipers, then the colliders.
    std::vector<Node*> GetTransforms() const;
    /// `pos`, moved sideways to `offset` on its own side.
    static Vec3 SetOffset(float offset, Vec3 pos) { return {pos.x >= 0 ? offset : -offset, pos.y, pos.z}; }

private:
    Routine SizeLerp();

    float defaultOffsetX_ = 0;
    float targetSize_ = 1;
    RoutineHandle resizing_;
};

}  // namespace vantorq
