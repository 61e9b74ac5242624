#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace vantorq {

class Animator;
class Image;
class ParticleSystem;
class PlayerController;

/// Gives the player's car wings for a while. It takes over the driving; the steering goes on.
class FlightController : public Component {
public:
    static inline Ref<FlightController> instance;

    Ref<Node> flightCanvas;
    Ref<Image> flightFillImage;
    std::vector<Ref<ParticleSystem>> jetFX;
    Ref<Node> flightWindFX;
    /// On the wings' node, with the clips "wing-open" and "wing-close".
    Ref<Animator> wings;
    Color highlightColor;
    float flightDuration = 4;
    float flightSwerveSpeed = 1;
    float takeOffSpeed = 60;
    float flightHeight = 7;
    float tiltSpeed = 100;
    /// The pull back down from above `flightHeight`.
    float artificialGravity = 20;
    /// `flightHeight` is measured from the road.
    bool dynamicHeight = true;
    bool isFlying = false;

    /// After an emergency landing the car is taken back to the road's tilt far more slowly.
    void SetFlight(bool isActive, bool isEmergencyLanding = false);
    /// Banks into the finger's turn.
    void Tilt();

private:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    void Nudge();
    void Climb();
    void ShowWings(bool open);
    /// The car is turned back to the road ever more firmly after a landing, and slowly after an emergency one.
    void HoldConstraint(bool isActive, bool isEmergencyLanding);
    Routine EaseConstraintBack(float seconds);
    Routine FlightTimer();

    Ref<PlayerController> controller_;
    float lastMouseX_ = 0;
    float xAxis_ = 0;
    float flightAcceleration_ = 0;
    float currentHeight_ = 0;
    Vec3 rotate_{};
    RoutineHandle timer_;
    RoutineHandle folding_;
    RoutineHandle constraintRamp_;
};

}  // namespace vantorq
