#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace vantorq {

class CarInfoHandler;
struct CarData;

/// An ambient car on the idle road. The player takes its place in the world ranking by drawing level with it.
class IdleTrafficCar : public Component {
public:
    /// Gives the car the looks of a catalogue car.
    std::function<void(const CarData&)> wearBody;
    Ref<CarInfoHandler> handler;

    /// Follows the player's idle speed.
    void UpdateSpeed();
    void ChangeBody();
    /// Brings the car back as someone else: behind the player if it ran too far forward, else ahead.
    void RestartOP(bool isForward);

private:
    void OnEnable() override { UpdateSpeed(); }
    void Start() override;
    void Update() override;

    void DetectPass(float playerZ);

    /// The car's own speed over the road.
    float movementSpeed_ = 0;
    /// The next time it is level with the player counts as a pass.
    bool rankControl_ = true;
};

}  // namespace vantorq
