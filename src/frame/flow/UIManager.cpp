/*
 * Runs the screens of one level, from the start of its scene to the result. Start resets the clock
 * and the panels and hands over to StartGame, which enters the merge phase; CompleteLevel later
 * turns the player's rank into a win or a loss, shows the panel for it and saves the outcome. A
 * retry and the next level are the same scene load, so what must outlast the scene is stored
 * through PreferenceManager and Data. The crash flash runs as two tweens in a row, and the car is
 * moved between them.
 */
#include "frame/flow/UIManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiTween.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "frame/audio/SoundManager.h"
#include "frame/data/Data.h"
#include "frame/economy/DiamondManager.h"
#include "frame/flow/Loading.h"
#include "frame/flow/Main.h"
#include "frame/shared/Helper.h"
#include "frame/shared/SceneIndex.h"
#include "frame/shared/TimeManager.h"
#include "frame/store/PreferenceManager.h"
#include "merge/MergeController.h"
#include "merge/board/MergeBoard.h"
#include "merge/car/CarModifier.h"
#include "merge/hud/MergeUI.h"
#include "meta/challenger/ChallengerCarManager.h"
#include "meta/ranking/LeaderboardManager.h"
#include "meta/traffic/IdleTrafficCarsManager.h"
#include "race/drive/CarConstraint.h"
#include "race/drive/PlayerCar.h"
#include "race/flow/RaceDifficultyManager.h"
#include "race/flow/RaceManager.h"
#include "race/flow/RankManager.h"
#include "screens/hud/RaceProgressBar.h"
#include "screens/result/CompletePanel.h"
#include "screens/result/FailPanel.h"
#include "screens/result/RewardManager.h"
#include "screens/skills/NosButton.h"
#include "screens/skills/NosCanvas.h"
#include "track/level/LevelManager.h"

namespace vantorq {
namespace {

constexpr float kIdleTrafficDelay = 2;
constexpr float kBackdropFadeTime = 1;
constexpr float kReloadTime = 1.5f;
constexpr float kResetFlashTime = 0.2f;
constexpr float kRevealTime = 0.5f;
constexpr float kChallengerRoundTime = 10;
constexpr int kFirstNosLevel = 2;

// Runs from a delay, so it looks the manager up only then, and does nothing if there is none or
// its node is inactive.
void StartIdleTraffic() {
    IdleTrafficCarsManager* traffic = IdleTrafficCarsManager::Instance;
    if (traffic && traffic->node().IsActiveInHierarchy()) traffic->ActiveOP(true);
}

// Presses are switched at the start of the fade, not at its end: a group on its way to 0 stops
// taking them while it can still be seen.
void Fade(CanvasGroup& group, float alpha, float seconds) {
    // What cannot be seen must not be pressed.
    group.blocksPointer = alpha > 0;
    // An earlier fade still running on this group would compete with the new one for its alpha.
    Tween::StopAll(group);
    UiTween::Fade(group, alpha, seconds).SetEase(Ease::Flash);
}

CarConstraint& PlayerConstraint() {
    return *PlayerCar().constraint;
}

}  // namespace

void UIManager::Awake() {
    // With no Loading instance, the scene was entered without the loading scene, which is then
    // loaded. The rest of this wake-up still runs.
    if (!Loading::instance) SceneLoader::Load(SceneIndex::kLoading);
    instance = this;
    canvasGroup_ = node().Get<CanvasGroup>();
    mainCanvas = node().Get<Canvas>();
}

void UIManager::Start() {
    // Undoes a scale of 0 that a pause in the scene before may have left behind.
    TimeManager::SetScale(1);
    levelPanel->SetActive(true);
    rewardManager->node().SetActive(false);
    SetProgressBar(false);
    LeaderboardManager::Instance->CallActiveOP();
    After(kIdleTrafficDelay, StartIdleTraffic);
    StartGame();
    NosButtonActive(false);
    PreferenceManager::ResetMiniLevelIDs();
}

void UIManager::StartGame() {
    settingsButton->SetActive(true);
    Main::Init();
    FireLevelStartedEvent();
    MergeBoard::instance->SlotsModSpawnOP();
    PlayerCar().IdleRotActive = true;
}

void UIManager::CompleteLevel() {
    // The flag is set and its old value tested in one step, so only the first call decides. A
    // second one would raise the level or the fail count again.
    if (std::exchange(levelDecided_, true)) return;
    ShowResultBackdrop();
    const int rank = RankManager::instance->GetPlayerRank();
    // A lower rank is better: with a requirement of 3, ranks 1 to 3 win and rank 4 loses, unless
    // one of the two overrides is set.
    const bool won =
        rank <= Data::mainParameters.gameParameters.placementRequirement || isCheat || Main::instance->noHardFail;
    won ? Win() : Lose();
    SaveResult(won);
    FireRaceEvent(RaceManager::instance->isRaceDrift ? RaceMode::Drift : RaceMode::Regular, true);
    FireLevelSuccessEvent(won);
    DiamondManager::instance->ToCompleteOP();
    NosButtonActive(false);
}

// Clears away the race displays before the result is known, so that Win and Lose only have to add
// their own panel.
void UIManager::ShowResultBackdrop() {
    settingsButton->SetActive(false);
    SetProgressBar(false);
    levelPanel->SetActive(false);
    rewardManager->node().SetActive(true);
    BackgroundActiveOP();
    MergeUI::instance->SetCanvas(true);
    currencyCanvas->SetSortOrder(currencyResultOrder);
}

void UIManager::BackgroundActiveOP() {
    M_Background->node().SetActive(true);
    UiTween::Fade(*M_Background, 1, kBackdropFadeTime);
}

void UIManager::Win() {
    PreferenceManager::IncreaseFakeLevel();
    // This tests the level just raised. With a chapter size of 5, going from 5 to 6 gives 6 % 5 =
    // 1 and grants the spin, and so does going from 10 to 11.
    if (PreferenceManager::GetFakeLevel() % LevelManager::instance->chapterSize == 1) {
        PreferenceManager::SetFreeSpinActive(true);
        Log::Info("FREE SPIN ACTIVE");
    }
    completePanel->SetActive(true);
    CompletePanel::Instance->ActiveOP();
    // A win ends the run of losses that Lose counts up.
    PreferenceManager::ClearFailCount();
    SoundManager::instance->SetCrowdSound(true, {}, Main::instance->playerObject);
}

void UIManager::Lose() {
    // The car is good enough, so there is nothing to do on the merge screen: go straight to another try.
    if (RaceDifficultyManager::instance->difficulty == GameDifficulty::Easy && !RaceManager::instance->isRaceDrift) {
        // Stored rather than kept in a member, because the retry is a fresh scene with a new
        // UIManager.
        PreferenceManager::SetToRaceMode(true);
    }
    failPanel->SetActive(true);
    PreferenceManager::SetFirstFailed(true);
    FailPanel::instance->ActivePanel();
    PreferenceManager::IncreaseFailCount();
}

// Writes the level just played and the one after it, and the last argument is true for just one of
// them. After a win on level 4, level 4 gets false and level 5 true; after a loss it is the other
// way round.
void UIManager::SaveResult(bool won) {
    constexpr int kPlayed = 1, kNotPlayed = 0;
    const int score = PlayerCar().carModifier->TotalScore();
    const int level = LevelManager::instance->currentLevel;
    Data::playerData.ModifyPlayerLevelData(level, kPlayed, score, !won);
    Data::playerData.ModifyPlayerLevelData(Helper::SaturatingAdd(level, 1), kNotPlayed, score, won);
    Data::SavePlayerData();
}

void UIManager::LeaderboardActive() {
    if (CompletePanel::Instance) CompletePanel::Instance->DeActiveOP();
    leaderboardPanel->SetActive(true);
    DiamondManager::instance->ToCompleteOP();
    MergeUI::instance->SetCanvas(true);
    MergeUI::instance->SortingOrderOP();
    RaceDifficultyManager::instance->SetRaceButton(false);
}

// The saved level decides what the new scene plays, so going on and starting over are the same load.
void UIManager::NextLevel() {
    // Switched off at once, so that a second press cannot ask for the load again before this scene
    // is gone.
    continueButton->interactable = false;
    RestartLevel();
}

void UIManager::RestartLevel() {
    Loading::GoTo(SceneIndex::kGame, kReloadTime);
}

void UIManager::Pause() {
    ShowSettings(true);
}

void UIManager::Continue() {
    ShowSettings(false);
}

// Pause and Continue both come through here, so the panel, its button, the clock and the merge
// input change together. Closing sets the scale to 1, whatever it was before the pause.
void UIManager::ShowSettings(bool shown) {
    settingsPanel->SetActive(shown);
    settingsButton->SetActive(!shown);
    SoundManager::Play(SoundFX::Tap);
    SetTimeScale(shown ? 0 : 1);
    // A stopped clock does not by itself stop input, so merging is barred separately.
    MergeController::instance->allowInput = !shown;
}

void UIManager::SetTimeScale(float scale) {
    TimeManager::SetScale(scale);
}

void UIManager::NosButtonActive(bool active) {
    // Only showing depends on the level: at fake level 1 the request ends here, at 2 it goes
    // through. Hiding works on every level.
    if (active && PreferenceManager::GetFakeLevel() < kFirstNosLevel) return;
    nosCanvas->nosButton->node().SetActive(active);
}

void UIManager::AllUISetActive(bool active) {
    // The nodes stay active, so the HUD's components keep running while it is hidden. Alpha alone
    // would leave an unseen HUD that still takes presses.
    mainCanvasGroup->alpha = active ? 1 : 0;
    mainCanvasGroup->blocksPointer = active;
}

void UIManager::NewCarPanelSetActive(bool active) {
    if (newCarPanel) newCarPanel->SetActive(active);
}

void UIManager::SetCanvasGroupAlpha(float alpha, float seconds) {
    Fade(*canvasGroup_, alpha, seconds);
}

void UIManager::SetStatsCanvasAlpha(float alpha, float seconds) {
    Fade(*playerStateCanvas, alpha, seconds);
}

void UIManager::ProgressChallengerActive() {
    ChallengerCarManager::Instance->ProgressbarSetActive(true, kChallengerRoundTime);
}

void UIManager::ShowPostAdPanel() {
    postAdPanel->SetActive(true);
    postAdPanel->GetInChildren<Animator>()->Play("tap");
}

void UIManager::HidePostAdPanel() {
    postAdPanel->SetActive(false);
}

bool UIManager::IsPointerOverUI() {
    return UiEvents::IsPointerOverUi();
}

void UIManager::SetProgressBar(bool active) {
    raceProgressBar->SetActive(active);
}

void UIManager::SetDriftProgressBar(bool active) {
    driftProgressFill->node().SetActive(active);
}

void UIManager::SetProgress(double percent, int index) {
    index < 0 ? raceProgressBar->SetPlayerProgress(percent) : raceProgressBar->SetProgress(index, percent);
}

void UIManager::SetDriftProgress(float progress) {
    driftProgressFill->SetValue(progress);
}

// The flash takes 0.2 seconds to cover the screen and as long to clear, and `resetPosActive` stays
// true throughout. Without a flash image nothing happens, and the car is not moved either.
void UIManager::PlayResetEffect() {
    if (!resetEffect) return;
    resetEffect->node().SetActive(true);
    PlayerConstraint().ResetPointRadar();
    PlayerConstraint().resetPosActive = true;
    // The callback uses `this`, so the tween is tied to this component.
    UiTween::Fade(*resetEffect, 1, kResetFlashTime).OwnedBy(*this).OnComplete([this] { EndResetEffect(); });
}

void UIManager::EndResetEffect() {
    // The car moves here, between the two fades, when the flash is at full alpha.
    PlayerConstraint().ResetPosition();
    UiTween::Fade(*resetEffect, 0, kResetFlashTime).OwnedBy(*this).OnComplete([this] {
        resetEffect->node().SetActive(false);
        PlayerConstraint().resetPosActive = false;
    });
}

// Only the clearing half of a flash: it starts at full alpha with no fade-in and leaves the car
// alone.
void UIManager::DeActiveResetEffect() {
    resetEffect->node().SetActive(true);
    resetEffect->SetAlpha(1);
    // The callback holds its own reference to the image instead of `this`, so it does not depend
    // on this component when the fade ends.
    UiTween::Fade(*resetEffect, 0, kRevealTime).SetEase(Ease::Linear).OnComplete([flash = resetEffect] {
        flash->node().SetActive(false);
    });
}

}  // namespace vantorq
