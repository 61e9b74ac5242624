#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// How far the race has come. Nothing is ever cleared: every race ends in a new game scene.
class RaceManager : public Component {
public:
    static inline Ref<RaceManager> instance;

    /// The race phase has been entered.
    bool hasRacePreStarted = false;
    /// The player's car stands on the line and the start panel is open.
    bool raceReady = false;
    bool hasRaceStarted = false;
    bool isRaceDrift = false;

    void SetRace(bool start);
    /// Holds the rivals on the grid and arms every car for the race.
    void EnterStartLine() { StartRoutine(Countdown()); }
    void ActivateCountdown() { EnterStartLine(); }

private:
    void Awake() override { instance = this; }

    Routine Countdown();
};

}  // namespace vantorq
