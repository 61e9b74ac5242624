#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "frame/shared/MergeType.h"
#include "frame/shared/RoadRange.h"

namespace vantorq {

class PlayerController;
class PlayerSteering;

/// The root of the game scene. It holds the player's car and takes the scene through its phases: merge, race, end.
/// Every level is a fresh scene, so each phase is entered once; only the challenger round comes and goes.
class Main : public Component {
public:
    static inline Ref<Main> instance;

    Ref<Node> playerObject;
    RoadRange roadRange;
    int fps = 60;
    /// A newly unlocked part type starts at the price of the one before, times this.
    int newInflationRate = 1;
    /// New parts are dealt this many levels below the one last fitted.
    int modLevelModifier = 3;
    /// Thins out the track's obstacles and pickups.
    bool isDrift = false;

    // Found on `playerObject` at wake-up.
    Ref<PlayerController> playerController;
    Ref<PlayerSteering> playerSteering;

    /// The car's part score, kept up by its modifier.
    int score = 0;
    bool noHardFail = false;

    // The phase.
    bool ChallengerMod = false;
    /// This scene began by racing at once.
    bool toRaceMode = false;
    bool raceReady = false;
    bool Race = false;
    bool isLevelCompleted = false;
    bool enteredEndScene = false;

    /// Enters the merge phase.
    static void Init();
    static void EnterRacePhase();
    /// At the finish line: the car rolls on along `forward`, and the result follows. Only the first call counts.
    static void EnterEndScene(Vec3 forward);
    static void CompleteLevel();

    /// Fits the body of the save's active car.
    static void LoadCar(PlayerController& car);
    void LoadCarMods();
    /// The part type dealt on this level, as a list of one.
    static std::vector<MergeType> GetMergeItems();
    static std::vector<MergeType> GetUsedMergeTypes();
    static void SetScore(int value);

    void ChallengeModActiveOP();
    void ChallengeModEndOP();

    /// Starts the race at once if the last scene lost an easy one.
    void AutoRaceControl();
    void AutoRaceModeUIcontrol();

    /// Saves a screenshot in the data folder.
    static void TakeSS();

private:
    void Awake() override;
    void Start() override;
    void OnQuit() override;

    Routine RaceAgainIfDue();
    void LeaveMergeScreen();
    void SendCarToStartLine();
    void StowMergeActivities();
    void HideRaceDisplays();
};

}  // namespace vantorq
