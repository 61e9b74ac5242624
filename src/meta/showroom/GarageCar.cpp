#include "meta/showroom/GarageCar.h"

#include "engine/scene/Component.h"
#include "merge/car/TransformData.h"

namespace vantorq::GarageCar {

void InstallWheels(const TirePositionData& tireData, std::span<const Ref<Node>> wheels) {
    // The placements are meant for a build, in which the body sits that far back.
    constexpr float kBodySetback = 0.25f;
    for (int i = 0; i < std::ssize(wheels); ++i) {
        TransformData placement = tireData[i];
        placement.localPosition.z += kBodySetback;
        if (i % 2 == 0) placement.localEuler.y += 180;
        placement.ApplyTransform(*wheels[i]);
    }
}

}  // namespace vantorq::GarageCar
