#pragma once

#include "race/drive/EngineController.h"

namespace vantorq {

class CarInfoHandler;
class RankUI;

/// A rival: the drive model with a catch-up afterburner, and a see-through spell after being put back on the road.
class AIController : public EngineController {
public:
    Ref<RankUI> rank;
    Ref<CarInfoHandler> infoHandler;
    /// This rival's speed as a share of the player's.
    float difficulty = 1;
    float ghostSpeedMultiplier = 0;
    /// The player's lead at which the afterburner of a rival at full strength lights.
    float distTriggerForGhost_off = 30;
    /// Its marker on the race progress bar.
    int aiIndex = 0;
    /// Its speed-shaping curve.
    int randIndex = 0;
    bool isLogOn = false;

    void SetRaceMode(bool active) override;
    void SetSpeed(float base, float mod, float rate);
    void WheelCollidersSetActive(bool active);
    /// Turns see-through and passes through the player's car until it is clear of it.
    void ToAlphaMode();

    float CalculateGhostSpeed() const;
    float CalculateGhostAcceleration() const;
    bool IsAfterburnerActive() const { return isAfterburnerActive_; }
    bool IsSeeThrough() const { return seeThrough_.IsRunning(); }

private:
    void Awake() override;
    void FixedUpdate() override;

    /// By the race's rating and how far the rival has come. More than 1 only feeds the afterburner.
    float Strength() const;
    /// How far the player is ahead along the road; negative when behind.
    float PlayerLead() const;
    void CheckProgress();
    void SetGhost(bool active);
    Routine StaySeeThrough();
    void SetGhostModeForReset(bool active);

    bool isGhost_ = false;
    bool isAfterburnerActive_ = false;
    float roadLength_ = 0;
    RoutineHandle afterburnerAction_;
    RoutineHandle seeThrough_;
};

}  // namespace vantorq
