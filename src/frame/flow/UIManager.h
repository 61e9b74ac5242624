#pragma once

#include "engine/scene/Component.h"
#include "frame/shared/MergeType.h"
#include "frame/shared/RaceMode.h"

namespace vantorq {

class Button;
class Canvas;
class CanvasGroup;
class Image;
class LevelMap;
class NosCanvas;
class RaceProgressBar;
class RewardManager;
class Slider;

/// The main HUD and the flow of a level: it starts the merge phase, decides the result of the race, saves it and leads
/// on to the next scene. It also reports all of this to the analytics.
class UIManager : public Component {
public:
    static inline Ref<UIManager> instance;

    Ref<Node> levelPanel, settingsPanel, settingsButton, newCarPanel, postAdPanel;
    Ref<Node> tapToStartPanel, headStartPanel, otherPlayersPanel, tapToSkillPanel, nosButton;
    Ref<Node> completePanel, failPanel, leaderboardPanel;
    /// The showroom's node.
    Ref<Node> garageManager;
    Ref<LevelMap> levelMap;
    Ref<RaceProgressBar> raceProgressBar;
    /// Its value also decides the rank of a drift race.
    Ref<Slider> driftProgressFill;
    Ref<NosCanvas> nosCanvas;
    Ref<RewardManager> rewardManager;
    Ref<Button> continueButton;
    /// The backdrop of the result screens.
    Ref<Image> M_Background;
    /// The money and gem counters, and the sort order that lifts them above the result screens.
    Ref<Canvas> currencyCanvas;
    int currencyResultOrder = 0;
    /// The full-screen flash that hides a crashed car's return to the road.
    Ref<Image> resetEffect;
    /// The whole HUD, for AllUISetActive.
    Ref<CanvasGroup> mainCanvasGroup;
    /// The car's stats, which a challenger round fades out.
    Ref<CanvasGroup> playerStateCanvas;

    /// Taken from this node at wake-up.
    Ref<Canvas> mainCanvas;
    /// The race counts as won whatever the rank.
    bool isCheat = false;

    void StartGame();
    void CompleteLevel();
    void LeaderboardActive();
    void NextLevel();
    void RestartLevel();
    void Pause();
    void Continue();
    static void SetTimeScale(float scale);

    /// There is no NOS button to show on the first level.
    void NosButtonActive(bool active);
    void AllUISetActive(bool active);
    void NewCarPanelSetActive(bool active);
    void SetCanvasGroupAlpha(float alpha, float seconds);
    void SetStatsCanvasAlpha(float alpha, float seconds);
    void ProgressChallengerActive();
    void ShowPostAdPanel();
    void HidePostAdPanel();
    static bool IsPointerOverUI();

    void SetProgressBar(bool active);
    void SetDriftProgressBar(bool active);
    /// Moves a rival's marker, or the player's for a negative index.
    void SetProgress(double percent, int index);
    void SetDriftProgress(float progress);

    /// Flashes, and puts the player's car back on the road behind the flash.
    void PlayResetEffect();
    /// Fades in from the flash.
    void DeActiveResetEffect();

    void FireRaceEvent(RaceMode mode, bool isCompleted);
    void FireLevelStartedEvent();
    void FireLevelSuccessEvent(bool isSucceeded);
    /// A fitted part is reported as a mini level that is completed at once.
    void FireMiniEvent(int equippedModLevel, MergeType modType);
    void FinalizeMiniEvent(bool completed);
    void FireChallengerCompletedEvent(bool isWin);

private:
    void Awake() override;
    void Start() override;

    void ShowSettings(bool shown);
    void ShowResultBackdrop();
    void BackgroundActiveOP();
    void Win();
    void Lose();
    void SaveResult(bool won);
    void EndResetEffect();

    Ref<CanvasGroup> canvasGroup_;
    int miniLevelID_ = 1;
    bool levelDecided_ = false;
};

}  // namespace vantorq
