#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/Component.h"

namespace vantorq {

/// Hovers to and fro with its rotors turning.
class Helicopter : public Component {
public:
    Ref<Node> rotorMain;
    Ref<Node> rotorRear;
    /// Degrees a second.
    float propellerSpeed = 0;
    /// From where it wakes to the far end of its hover, which it reaches in `time` seconds.
    Vec3 offset{0};
    float time = 1;
    Ease ease = Ease::InOutSine;

private:
    void Awake() override;
    void Update() override { PropellerRotate(); }

    void Move(Vec3 to, Vec3 back);
    void PropellerRotate();
};

}  // namespace vantorq
