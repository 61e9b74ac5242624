#pragma once

#include "engine/scene/ActiveList.h"
#include "engine/scene/Component.h"

namespace vantorq {

/// A way of filming. The CameraBrain gives the real camera the view of whichever was enabled last.
/// Without `follow` it stands at its node, and without `lookAt` it looks the way its node does.
class VirtualCamera : public Component {
public:
    struct View {
        Vec3 position{};
        Quat rotation = kNoRotation;
        float fieldOfView = 60;
    };

    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Seconds over which the picture moves here from the last camera; 0 cuts.
    float blendSeconds = 1;

    Ref<Node> follow;
    /// From the target, turned by its yaw unless `worldOffset` is set.
    Vec3 followOffset{};
    bool worldOffset = false;
    /// Seconds in which the camera all but catches up with a turn of the target.
    float yawDamping = 0;

    Ref<Node> lookAt;
    /// Turned like `followOffset`.
    Vec3 lookOffset{};
    /// Pitch, yaw and roll added to the aim, to put the target off the picture's centre.
    Vec3 aimTilt{};

    /// Hand-held shake; 1 is about a third of a degree.
    float noiseAmplitude = 0;
    float noiseFrequency = 1;

    /// The enabled camera that was enabled last.
    static VirtualCamera* Live();
    /// Moves on by that much time.
    View Film(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;

    Quat SwingAfter(Quat target, float seconds);
    /// Euler angles.
    Vec3 Shake(float seconds);

    float yaw_ = 0;
    float noiseTime_ = 0;
    bool settled_ = false;
};

}  // namespace vantorq
