/*
 * Responds to the trigger volumes that a car enters and leaves, chosen by tag. Ramps, breakables,
 * gravity, jumpers and soft resets work on any car; other volumes go to EnterAsPlayer, and only if
 * Player finds that the car is the player's. Gravity and clamp limits are states that
 * OnTriggerExit clears, while the rest act once on entry.
 */
#include "race/contacts/CarTriggers.h"

#include "engine/physics/Collider.h"
#include "frame/audio/SoundManager.h"
#include "frame/shared/Tags.h"
#include "race/camera/CamManager.h"
#include "race/contacts/Impacts.h"
#include "race/contacts/TrackTriggers.h"
#include "race/drift/DriftController.h"
#include "race/drive/CarConstraint.h"
#include "race/drive/CarRescue.h"
#include "race/drive/PlayerController.h"
#include "race/flow/RaceManager.h"
#include "race/powerups/Collectible.h"
#include "track/obstacles/Ramp.h"
#include "track/road/ClampArea.h"

namespace vantorq {

// Null for a rival, which is how the handlers tell the two apart.
PlayerController* CarTriggers::Player() const {
    return dynamic_cast<PlayerController*>(car.Get());
}

void CarTriggers::OnTriggerEnter(Collider& other) {
    Node& volume = other.node();
    if (volume.HasTag(Tags::kRamp)) {
        EnterRamp(volume);
    } else if (volume.HasTag(Tags::kBreakable)) {
        HandleBreakableCollision(volume);
    } else if (volume.HasTag(Tags::kArtificialGravity)) {
        car->artificialGravity = true;
    } else if (volume.HasTag(Tags::kCarJumper)) {
        if (const auto* jumper = volume.GetInParent<CarJumper>()) car->Jump(*jumper);
    } else if (volume.HasTag(Tags::kSoftReset)) {
        EnterSoftReset();
    } else if (PlayerController* player = Player()) {
        EnterAsPlayer(*player, other);
    }
}

void CarTriggers::EnterAsPlayer(PlayerController& player, Collider& other) {
    const Node& volume = other.node();
    if (volume.HasTag(Tags::kClampArea)) {
        if (const auto* area = volume.Get<ClampArea>()) {
            player.constraint->SetClampValue(area->clampValuesX, area->clampValuesY, area->clampValuesZ);
        }
    } else if (volume.HasTag(Tags::kTumbleTrigger)) {
        if (const auto* tumble = volume.Get<TumbleTrigger>()) player.Tumble(*tumble);
    } else if (volume.HasTag(Tags::kYawDamping)) {
        if (const auto* zone = volume.Get<YawDampingTrigger>()) CamManager::instance->SetYawDamping(zone->yawDamping);
    } else if (volume.HasTag(Tags::kCollectible)) {
        if (auto* pickup = volume.Get<Collectible>()) pickup->Collect(other, player);
    } else if (volume.HasTag(Tags::kObstacle) && player.detectorActive) {
        // The volume may be just a part of the obstacle, so its owner is looked for upward.
        // Obstacles not marked as dangerous have no effect here.
        const auto* obstacle = volume.GetInParent<Obstacle>();
        if (obstacle && obstacle->isDangerous) CarRescue::PutBack(player);
    }
}

// Volumes are not counted: leaving one clears its effect even if the car is still inside another
// with the same tag.
void CarTriggers::OnTriggerExit(Collider& other) {
    if (other.node().HasTag(Tags::kArtificialGravity)) car->artificialGravity = false;
    if (other.node().HasTag(Tags::kClampArea)) car->constraint->SetClampValue({}, {}, {});
}

void CarTriggers::EnterRamp(const Node& volume) {
    const auto* ramp = volume.GetInParent<Ramp>();
    if (!ramp) return;
    const auto* tumble = volume.GetInParent<TumbleTrigger>();
    // Any car is boosted, along the volume's forward direction. `tumble` may be null here, but the
    // player tumbles only if there is one and the ramp asks for it.
    car->BoostSpeed(ramp->rampForce, volume.Forward(), tumble, ramp);

    if (PlayerController* player = Player()) {
        if (ramp->tumpleTrigger && tumble) player->Tumble(*tumble);
        SoundManager::Play(SoundFX::RampBoost);
    }
}

void CarTriggers::HandleBreakableCollision(Node& prop) {
    if (auto* obstacle = prop.GetInParent<Obstacle>()) obstacle->StartRoutine(obstacle->NoCollCar());
    // Not a unit vector, unlike the direction CarCollisions passes: a prop whose centre is 4 away
    // gives a length of 5.
    Impacts::Smash(*car, prop, prop.Position(), (prop.Position() - node().Position()) * 1.25f);
}

void CarTriggers::EnterSoftReset() {
    // A car that has finished stays finished, wherever it rolls.
    if (!car->detectorActive || !car->constraint->IsEnabled()) return;
    const PlayerController* player = Player();
    // A rival is put back in any case, the player only when not flying.
    if (!player || !player->isFlying) CarRescue::PutBack(*car);
    // Outside the test for flying, so in a drift race a flying player loses the point too.
    if (player && RaceManager::instance->isRaceDrift) DriftController::instance->RemovePoint();
}

}  // namespace vantorq
