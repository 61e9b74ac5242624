/*
 * Runs the shield from a countdown: SetActive switches everything that goes with it, and Update
 * counts duration down and switches it off at zero. SetActive(true) gives no time, so AddDuration
 * must be called before the next Update.
 */
#include "race/powerups/Shield.h"

#include "engine/physics/Physics.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "race/drive/PlayerCar.h"
#include "race/wheels/TireSpinner.h"
#include "race/wheels/WheelsManager.h"
#include "track/obstacles/Ramp.h"

namespace vantorq {

void Shield::Awake() {
    if (!Instance) Instance = this;
    Show();
}

void Shield::SetActive(bool up) {
    PlayerController& car = PlayerCar();
    if (up != active) {
        // Only a real change resizes the wheels, so raising a shield that is already up does not
        // grow them again.
        TireSpinner& wheels = *car.wheelsManager->tireSpinner;
        wheels.SetSizeLerp(wheels.TargetSize() + (up ? 1 : -1));
    }
    car.SetBoostMultiplier(up, 1);
    active = up;
    if (!up) duration = 0;
    Show();
}

void Shield::Show() {
    shieldCanvas->SetActive(active);
    myCollider->SetEnabled(active);
    bubble->SetActive(active);
    for (const auto& system : particles) system->SetPlaying(active);
}

void Shield::Update() {
    if (!active) return;
    duration = MoveTowards(duration, 0, Time::Delta());
    shieldFill->SetFill(duration / kChargeSeconds);
    if (duration == 0) SetActive(false);
}

void Shield::IgnoreCollisions() {
    // Covers the ramps present at the call.
    for (const Ramp* ramp : Scene::FindAll<Ramp>()) {
        for (Collider* part : ramp->node().GetAllInChildren<Collider>()) Physics::IgnoreCollision(*part, *myCollider);
    }
}

}  // namespace vantorq
