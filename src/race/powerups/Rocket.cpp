/*
 * Takes a pickup from the road to the player's roof and on to its target. Collect mounts it and
 * starts ShootController, which waits, launches, calls Radar if no target is set, and runs Hunt. A
 * hit comes from Hunt, when the distance has shrunk to nothing, or from OnTriggerEnter; both pass
 * through Strike, which decides whether it counts. If the target is switched off on the way, Hunt
 * ends and FlyAway takes over.
 */
#include "race/powerups/Rocket.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/spline/SplinePositioner.h"
#include "engine/spline/SplineProjector.h"
#include "frame/audio/SoundManager.h"
#include "frame/effects/FXManager.h"
#include "frame/settings/HapticManager.h"
#include "race/ai/AIController.h"
#include "race/camera/CamManager.h"
#include "race/drive/PlayerCar.h"
#include "race/powerups/Collectible.h"
#include "track/obstacles/Ramp.h"
#include "track/traffic/TrafficCar.h"

namespace vantorq {
namespace {

constexpr Vec3 kRoofMount{0, 2, 0};
/// A flight is planned to take a second for this many units.
constexpr float kPlannedSpeed = 10;
/// Nearer than this to its target, the rocket dives.
constexpr float kDivingRange = 3;
/// The flight is tuned in steps of this length.
constexpr float kTunedFrame = 1 / 60.f;
/// The flight's clock speeds up by this much a second, to this rate.
constexpr float kPaceGain = 1.5f, kFastestPace = 2;
/// The impulse on a rival: aside for each unit that the hit is off centre, and the ranges upward and backward.
constexpr float kBlastAside = 40000;
constexpr std::pair kBlastUp{30000, 45000}, kBlastBack{40000, 55000};

/// The nearest ahead of the player; failing that, any.
Node* FindRival() {
    // With the player at 0.40 and rivals at 0.35, 0.55 and 0.70, the one at 0.55 is taken. Null
    // comes back only when there are no rivals, and only then does Radar look for an obstacle.
    const std::vector<AIController*> rivals = Scene::FindAll<AIController>();
    const AIController* nearest = nullptr;
    for (const AIController* rival : rivals) {
        if (rival->Progress() <= PlayerCar().Progress()) continue;
        if (!nearest || rival->Progress() < nearest->Progress()) nearest = rival;
    }
    return nearest ? &nearest->node() : rivals.empty() ? nullptr : &rivals.front()->node();
}

// Takes the first match in the scene's order, which need not be the nearest. Ramps are passed
// over, as Strike refuses them too.
Node* FindObstacleAhead() {
    const Spline& track = *PlayerCar().projector->GetSpline();
    for (const Obstacle* obstacle : Scene::FindAll<Obstacle>()) {
        Node& candidate = obstacle->node();
        if (!candidate.Get<Ramp>() && track.Project(candidate.Position()).percent > PlayerCar().Progress()) {
            return &candidate;
        }
    }
    return nullptr;
}

}  // namespace

void Rocket::Collect() {
    // A second call ends here, so the rocket is mounted and fired once.
    if (std::exchange(isCollect_, true)) return;
    PlayerController& player = PlayerCar();
    player.haveRocket = true;
    FXManager::PlayFX(FX::Powerup, &player.node(), player.node().Position(), 1.5f);
    SoundManager::Play(SoundFX::Pop);
    HapticManager::Haptic(HapticType::LightImpact);

    idleEffect->SetActive(false);
    node().Get<Animator>()->SetEnabled(false);
    if (auto* pickup = node().Get<Collectible>()) pickup->Destroy();
    if (auto* positioner = node().Get<SplinePositioner>()) positioner->Destroy();
    node().SetTag({});

    // Read before the scale is set to 1, since the tween below grows the rocket back to this size.
    // The wait of shootTime starts after that tween.
    const Vec3 fullScale = node().Scale();
    node().SetParent(&player.node());
    node().SetLocalPosition(kRoofMount);
    node().SetLocalRotation(kNoRotation);
    node().SetScale(1);
    body->SetLocalPosition({});
    body->SetLocalRotation(kNoRotation);
    Tween::Scale(node(), fullScale, 0.1f).OnComplete([this] { StartRoutine(ShootController()); });
    FXManager::PlayFX(FX::RocketSpawn, &player.node(), body->Position(), 1.5f);
}

void Rocket::Radar() {
    shootTarget = FindRival();
    if (!shootTarget) shootTarget = FindObstacleAhead();
}

Routine Rocket::ShootController() {
    co_await Seconds(shootTime);
    Tween::RotateBy(*body, {0, 0, 180}, 1);
    // Ends the loop of IdleMovement and lets OnTriggerEnter act.
    isShoot_ = true;
    PlayerCar().haveRocket = false;
    if (!shootTarget) Radar();

    exhaust->Play();
    // Hunt places the rocket in world space, so it leaves the player's node first.
    node().SetParent(nullptr);
    node().Get<Collider>()->SetEnabled(true);
    co_await Hunt();
    FlyAway();
}

// Ends only if the target is lost; a hit switches the rocket off, and this routine with it.
Routine Rocket::Hunt() {
    if (!HasTarget()) co_return;
    Vec3 offset = node().Position() - shootTarget->Position();
    // From 40 units away this is 4 s on the flight's clock. The clock needs 1.33 s to reach its
    // double rate and has counted 1.33 by then; the other 2.67 pass in 1.33 s, so the flight takes
    // about 2.67 real seconds.
    const float duration = Length(offset) / kPlannedSpeed;

    // Flown from the target's point of view, so that a rocket fired at racing speed does not drop out of sight.
    for (float elapsed = 0, speed = 0; HasTarget();) {
        speed = std::min(speed + Time::Delta() * kPaceGain, kFastestPace);
        elapsed += Time::Delta() * speed;
        const float flown = duration > 0 ? elapsed / duration : 1;
        const float steps = Time::Delta() / kTunedFrame;
        const float lift = Length(offset) > kDivingRange ? Clamp01(curve.Evaluate(flown)) * heightY : 0;
        // The power makes the approach independent of the frame rate: at a flown share of 0.1, one
        // frame of 1/60 s leaves 0.9 of the offset, and one of 1/30 s leaves 0.9 * 0.9 = 0.81.
        // Once the share reaches 1 the factor is exactly zero, so without lift the comparison
        // below can be exact.
        offset = offset * std::pow(1 - Clamp01(flown), steps) + kUp * (lift * steps);

        Look(-offset);
        node().SetPosition(shootTarget->DrawPose().position + offset);
        if (offset == Vec3(0)) Strike(*shootTarget);
        co_await NextFrame();
    }
}

bool Rocket::HasTarget() const {
    return shootTarget && shootTarget->IsActiveInHierarchy();
}

void Rocket::Look(Vec3 direction) {
    node().SetRotation(Slerp(node().Rotation(), LookRotation(direction), lookSpeed * Time::Delta()));
}

void Rocket::FlyAway() {
    // Without a target, OnTriggerEnter ignores whatever the rocket meets on its way up.
    shootTarget = nullptr;
    node().SetRotation(FromEuler(-90, 0, 0));
    Tween::Move(node(), node().Position() + kUp * 100.f, 2).OnComplete([this] { node().Destroy(); });
}

void Rocket::OnTriggerEnter(Collider& other) {
    if (isShoot_ && HasTarget() && node().IsActive()) Strike(other.node());
}

void Rocket::Strike(Node& struck) {
    auto* obstacle = struck.GetInParent<Obstacle>();
    auto* traffic = struck.GetInParent<TrafficCar>();
    auto* rival = struck.GetInParent<AIController>();
    // What is struck must be of the hunted kind. Another obstacle will do in place of the chosen
    // one, but a rival must be the very one; otherwise the rocket flies on.
    if (obstacle && shootTarget->Get<Obstacle>() && !obstacle->node().Get<Ramp>()) {
        obstacle->node().SetActive(false);
    } else if (traffic && shootTarget->Get<TrafficCar>()) {
        traffic->node().SetActive(false);
    } else if (rival && rival == shootTarget->GetInParent<AIController>()) {
        CollAICar(*rival);
    } else {
        return;
    }
    Explosion();
}

void Rocket::CollAICar(EngineController& rival) {
    Log::Info("Coll Car");
    const Vec3 position = rival.node().Position();
    // A rival whose x is 0.5 greater than the rocket's gets 20000 aside. The axes are the world's,
    // not the car's.
    const Vec3 blast{(position.x - node().Position().x) * kBlastAside, Random::Range(kBlastUp.first, kBlastUp.second),
                     -Random::Range(kBlastBack.first, kBlastBack.second)};
    // Stopped first, so that the throw does not depend on its former speed.
    rival.rb->SetVelocity({});
    rival.rb->AddForce(blast, ForceMode::Impulse);
    rival.rb->AddTorque(Vec3(Random::Range(120, 300)), ForceMode::Acceleration);
    FXManager::PlayFX(FX::CarSmoke, &rival.node(), position + kUp, 5.5f);
    FXManager::PlayFX(FX::CarFireFX, &rival.node(), position + kUp, 5.75f);
    rival.SpeedStopper();
}

void Rocket::Explosion() {
    FXManager::PlayFX(FX::RocketExplosion, node().Position(), 1.5f);
    SoundManager::Play(SoundFX::Explosion);
    CamManager::instance->PlayCamShake(0.5f, 10);
    node().SetActive(false);
}

Routine Rocket::IdleMovement() {
    constexpr float kBobHeight = 0.25f;
    const Vec3 rest = node().LocalPosition();
    for (float elapsed = 0; !isShoot_; elapsed += Time::Delta()) {
        node().SetLocalPosition(rest + kUp * PingPong(elapsed, kBobHeight));
        co_await NextFrame();
    }
}

Routine Rocket::ScaleLerp(float seconds) {
    const Vec3 fullScale = node().Scale();
    // With zero seconds the loop is skipped and the full scale is set at once.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        node().SetScale(fullScale * (elapsed / seconds));
        co_await NextFrame();
    }
    node().SetScale(fullScale);
}

}  // namespace vantorq
