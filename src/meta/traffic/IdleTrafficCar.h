#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace vantorq {

class CarInfoHandler;
struct CarData;

/// An ambient car on the idle road. The player takes its place in the world ranking by drawing level with it.
class IdleTrafficCar : public Component {
public:
    /// Gives the car the body and wheel placements of a catalogue car.
    std::function<void(const CarData&)> wearBody;
    std::vector<Ref<Node>> Wheels;
    /// Degrees a second.
    float WheelRotSpeed = 0;
    Ref<CarInfoHandler> handler;

    /// A car that is shown goes back to where it first stood.
    void SetActive(bool active);
    /// Follows the player's idle speed.
    void UpdateSpeed();
    void ChangeBody();
    /// Brings the car back as someone else: behind the player if it ran too far forward, else ahead.
    void RestartOP(bool isForward);

private:
    void Awake() override { defaultPos_ = node().LocalPosition(); }
    void OnEnable() override { UpdateSpeed(); }
    void Start() override;
    void Update() override;

    void DetectPass(float playerZ);

    Vec3 defaultPos_{0};
    /// The car's own speed over the road.
    float movementSpeed_ = 0;
    /// The next time it is level with the player counts as a pass.
    bool rankControl_ = true;
};

}  // namespace vantorq
