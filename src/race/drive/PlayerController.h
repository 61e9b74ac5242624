#pragma once

#include "engine/animation/Tween.h"
#include "race/drive/EngineController.h"

namespace vantorq {

class Collider;
class NosBase;
class PlayerSteering;
class RocketBase;
class SpeedBooster;
class TrailRenderer;

/// The player's car. It idles in place on the merge screen, glides to the start line and then drives the race.
class PlayerController : public EngineController {
public:
    Ref<PlayerSteering> steering;
    /// Holds all that is seen of the car; a tumble spins it.
    Ref<Node> carParent;
    /// Holds the challenger's distance label.
    Ref<Node> dragCanvas;
    Ref<Node> statsCanvas;
    Ref<TrailRenderer> wheelTrail_L;
    Ref<TrailRenderer> wheelTrail_R;
    /// The box by which the idle traffic knows that it has been passed; gone once a race begins.
    Ref<Collider> triggerCollider;
    Ref<NosBase> nosBase;
    Ref<RocketBase> rocketBase;
    Ref<SpeedBooster> speedBooster;
    /// Where the developers' reset key puts the car.
    Vec3 resetPos{};

    /// The car stands on the merge screen while the road scrolls under it.
    bool IdleRotActive = false;
    bool allowFovUpdate = true;
    float feverFovMultiplier = 1;
    bool tumble = false;
    bool isFlying = false;
    /// A rocket sits on the roof.
    bool haveRocket = false;
    // The boosters taken for the coming race.
    bool haveRocketSkill = false;
    bool haveNosSkill = false;
    bool haveSpeedBoosterSkill = false;

    bool IsPlayer() const override { return true; }
    void UpdateModSpeed(float totalModLevel) override;
    void SetRaceMode(bool active) override;

    /// Clears the merge screen away, has the race road built and glides to its start line.
    void PrepareForStart(float duration);
    /// Only the sign of `nitro` counts.
    void SetFeverMultipliers(float nitro, float fovMultiplier, bool quadrupleAcceleration);
    void SetBoostMultiplier(bool activate, float extraMP);
    float CalculateNitroSpeed() const { return (baseSpeed + modSpeed) * 0.25f; }
    void ShieldMass(bool heavy);
    /// Flips the car head over heels.
    void Tumble(const TumbleTrigger& trigger);

    /// True holds the car in its lane, facing ahead; false leaves only its heading to the steering.
    void SetRigidbodyConstraints(bool constrain);
    /// Holds the car in place for the merge screen.
    void SetFakeRigidbodyConstraints();
    void SetTumbleRigidbodyConstraints();

    void InitRaceDifficultyButton();
    void IdleWheelOP();
    void FakeMoveWheel(float speed) { SpinTires(speed); }
    void IdleWheelRotActive(bool active) { IdleRotActive = active; }
    void DeActiveTrigger();
    void DragCanvasSetActive(bool active);
    void TriggerColliderIgnoreCollRamp(Collider& rampCollider);
    void RenderTrails();
    void LevelUP();
    void SizeEffect();
    /// The local Euler angles, each in -180..180.
    Vec3 GetRot() const;

private:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnAirborne() override { PrepareForLanding(); }

    void ArtificialGravity();
    void DynamicVelocity();
    Routine MoveCarToStartLine(float duration);
    void PrepareForLanding();
    Routine WaitForLanding();
    Routine TumbleEffectSpawner();
    void EndTumble();

    float defaultMass_ = 0;
    Tween tumbling_;
    RoutineHandle waitForLandingAction_;
};

}  // namespace vantorq
