#pragma once

#include "engine/scene/Component.h"
#include "merge/car/TransformData.h"

namespace vantorq {

class Camera;

/// Shows one catalogue body on its own, slowly turning, to a camera that sees nothing else.
class CarPreview : public Component {
public:
    Template defaultTire;
    LayerMask showcaseLayer;
    Ref<Camera> showcaseCamera;
    /// Degrees a second.
    float rotateSpeed = 30;
    Ref<Node> exhaustFX, electricFX;

    void LoadCar(int carId);

private:
    void Start() override;
    void Update() override;
    void AssignWheels(const TirePositionData& posData, Node& car);

    Ref<Node> activeCar_;
    Vec3 exhaustFXPos_{0};
};

}  // namespace vantorq
