/*
 * Turns the car's total part level into an easiness rate, the rate into a rating, and the rating
 * into the button's look and the rivals' difficulty. Init loads the multipliers and the required
 * total before the first calculation, which needs both. After that, CalculateDifficulty rates a
 * new total and ForceDifficulty overrides the rate; both go through UpdateDifficulty and then
 * SetAIDifficulty, in that order, because the second reads the rating that the first sets.
 */
#include "race/flow/RaceDifficultyManager.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "frame/data/Data.h"
#include "frame/flow/Main.h"
#include "frame/shared/CurveManager.h"
#include "frame/shared/Helper.h"
#include "frame/store/PreferenceManager.h"
#include "merge/MergeController.h"
#include "merge/car/CarModifier.h"
#include "race/ai/AIManager.h"
#include "race/drift/DriftManager.h"
#include "race/drive/PlayerCar.h"
#include "track/level/LevelManager.h"
#include "track/level/LevelRecords.h"

namespace vantorq {
namespace {

/// Four parts at their highest level.
constexpr int kHighestTotal = MergeController::maxMergeLevel * 4;
/// The part levels that an ordinary level asks for, and one that brings a new kind of part.
constexpr int kOrdinaryStep = 3;
constexpr int kUnlockStep = 7;
constexpr int kFirstStep = 5;
constexpr float kExtraEasyRate = 1.35f;

/// The total part level with which the last level was won.
int PreviousTotal() {
    return Data::playerData.GetPlayerLevelData(LevelManager::instance->currentLevel - 1).totalScore;
}

}  // namespace

void RaceDifficultyManager::Init() {
    const auto& multipliers = Data::mainParameters.gameParameters.difficultyMultipliers;
    difficultyMultipliers.assign(multipliers.begin(), multipliers.end());
    requiredCount = GetRequiredCount_FromFormula(PreferenceManager::GetFakeLevel());
    CalculateDifficulty(PlayerCar().carModifier->TotalScore());
}

// The base is the total from the level before the current one, whatever `level` is; `level` only
// shapes the step that is added. The sum saturates instead of overflowing, and CalculateDifficulty
// later clamps it to kHighestTotal.
int RaceDifficultyManager::GetRequiredCount_FromFormula(int level) {
    const DebugParameters& tuning = Data::mainParameters;
    const Curve& curve = CurveManager::GetCurve(tuning.requiredModFormula.curveType);
    return Helper::SaturatingAdd(
        PreviousTotal(), tuning.requiredModFormula.CalculateRequiredCount_Single(level, tuning.levelData, curve));
}

void RaceDifficultyManager::CalculateDifficulty(int totalModLevel) {
    const int previous = PreviousTotal();
    // Measures progress from the last winning total to the required one. With 4 before and 9
    // required the span is 5, so a car at 7 gets 3 / 5 = 0.6. The outer max keeps the span at 1 or
    // more when the last total has already reached the requirement.
    const int span = std::max(std::clamp(requiredCount, 1, kHighestTotal) - previous, 1);
    // A fully upgraded car is rated 1 outright: if the last level was also won at the highest
    // total, the difference would be 0 and the race would get the hardest rating.
    easinessRate = totalModLevel == kHighestTotal ? 1 : Clamp01(Ratio(totalModLevel - previous, span));
    UpdateDifficulty();
    SetAIDifficulty();
}

void RaceDifficultyManager::ForceDifficulty(GameDifficulty forced) {
    Log::Info("SUPER EASY ------------------ ");
    // The flags are only added to, so they outlast later calls of CalculateDifficulty. Once both
    // are set, extra easy wins.
    isEasyForced_ |= forced == GameDifficulty::Easy;
    isExtraEasyForced_ |= forced == GameDifficulty::ExtraEasy;
    UpdateDifficulty();
    SetAIDifficulty();
}

void RaceDifficultyManager::UpdateDifficulty() {
    if (isEasyForced_) easinessRate = 1;
    if (isExtraEasyForced_) easinessRate = kExtraEasyRate;
    // An unforced rate of 0.6 gives 1.8 and floors to 1, and only a full 1 reaches 3. The forced
    // 1.35 gives 4.05, which floors to 4, the last of the five colours. Everything below reads the
    // rating through Index(), so it has to be set first.
    difficulty = static_cast<GameDifficulty>(FloorToInt(easinessRate * 3));

    buttonImage->color = buttonColors[Index()];
    buttonText->SetText(std::string(GetDifficultyText(difficulty)));
    UpdateDashBars();
    UpdateFill();
    buttonHighlight->SetActive(difficulty >= GameDifficulty::Easy);
    DriftManager::instance->UpdateProgressSensitivity();
}

void RaceDifficultyManager::SetAIDifficulty() {
    // The multipliers run from the easiest rating to the hardest, against the order of the enum,
    // so ExtraEasy picks entry 0. If the list is too short for the rating, the rivals keep the
    // difficulty they had.
    const size_t entry = static_cast<size_t>(GameDifficulty::ExtraEasy) - Index();
    if (entry >= difficultyMultipliers.size()) return;
    AIManager::instance->difficulty = CalculateAIDifficulty(difficultyMultipliers[entry]);
}

float RaceDifficultyManager::CalculateAIDifficulty(float multiplier) {
    return multiplier * LevelManager::instance->GetCurrentLevelData().difficultyMultiplier;
}

std::string_view RaceDifficultyManager::GetDifficultyText(GameDifficulty rating) {
    switch (rating) {
        case GameDifficulty::VeryHard: return "INSANE";
        case GameDifficulty::Hard: return "HARD";
        case GameDifficulty::Fair: return "FAIR";
        case GameDifficulty::Easy: return "EASY";
        case GameDifficulty::ExtraEasy: return "EXTRA\nEASY";
    }
    return {};
}

void RaceDifficultyManager::UpdateDashBars() {
    for (size_t i = 0; i < dashBars.size(); ++i) {
        // A rating of 2 lights the first two bars; 3 and 4 both light all three.
        dashBars[i].highlight->SetEnabled(i < Index());
        dashBars[i].highlight->color = difficultyColors[Index()];
    }
}

void RaceDifficultyManager::UpdateFill() {
    // A fill still under way would pull the same bars towards its old target. A rate of 0.5 asks
    // for a fill of 0.25, halfway between the two limits.
    fillAction_.Stop();
    if (!Main::instance->toRaceMode) fillAction_ = StartRoutine(FillLerp(Lerp(kEmptyFill, kFullFill, easinessRate)));
}

// A fill that was asked for while the button was hidden has not run.
void RaceDifficultyManager::OnEnable() {
    // The multipliers are loaded by Init, so an empty list means that there is no rating to show
    // yet.
    if (!difficultyMultipliers.empty()) UpdateFill();
}

Routine RaceDifficultyManager::FillLerp(float fillRate) {
    constexpr float kDuration = 0.4f;
    const Color color = difficultyColors[Index()];
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        for (const DashBar& bar : dashBars) {
            // Starts from the present fill in each frame, not from the first one, so the bars
            // close in faster than a straight line would.
            bar.fill->SetFill(Lerp(bar.fill->Fill(), fillRate, elapsed / kDuration));
            bar.fill->color = Lerp(bar.fill->color, color, elapsed / kDuration);
        }
        // Tested after the drawing, so that the last pass runs with a factor of at least 1 and not
        // with a partial one.
        if (elapsed >= kDuration) break;
        co_await NextFrame();
    }
}

void RaceDifficultyManager::SetRaceButtonLock(bool isUnlocked) {
    Log::Info("interactable : {}", isUnlocked ? "True" : "False");
    raceButton->interactable = isUnlocked;
}

int RaceDifficultyManager::GetRequiredCount_Cumulative(int level) {
    int total = 0;
    // Adds up the steps of all levels so far: level 3 gives 5 + 3 + 7 = 15. A level below 1 gives
    // 0.
    for (int i = 1; i <= level; ++i) total += i == 1 ? kFirstStep : i == 3 || i == 7 ? kUnlockStep : kOrdinaryStep;
    return total;
}

int RaceDifficultyManager::GetRequiredCount_Noncumulative(int level) {
    const bool unlocks = level == 3 || level == 7 || level == 13;
    return PreviousTotal() + (level == 1 ? kFirstStep : unlocks ? kUnlockStep : kOrdinaryStep);
}

int RaceDifficultyManager::GetRequiredCount_Predetermined(int level) const {
    // Levels count from 1 and the list from 0. A level outside the list asks for the ordinary
    // step.
    const bool listed = level >= 1 && level <= std::ssize(requiredModsByLevel);
    return PreviousTotal() + (listed ? requiredModsByLevel[level - 1] : kOrdinaryStep);
}

float RaceDifficultyManager::CalculateEconomicMultiplier() const {
    return FailCountToDifficultyMultiplier(
        Data::GetFailCountFromFormula(Data::mainParameters.difficultyFormula, LevelManager::instance->currentLevel));
}

float RaceDifficultyManager::FailCountToDifficultyMultiplier(float failCount) const {
    // Grows with the fails up to ten and then stays. With a first multiplier of 0.8, five fails
    // give 1 + 0.5 * 0.6 = 1.3. at() throws on an empty list, so Init has to come first.
    const float multiplier = 1 + Clamp01(failCount / 10) * (2 * difficultyMultipliers.at(0) - 1);
    Log::Info("------ Fail multiplier : {}", multiplier);
    return multiplier;
}

}  // namespace vantorq
