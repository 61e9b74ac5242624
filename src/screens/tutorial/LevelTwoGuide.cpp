#include "screens/tutorial/LevelTwoGuide.h"

#include "engine/ui/controls/Button.h"
#include "frame/flow/UIManager.h"
#include "frame/store/PreferenceManager.h"
#include "merge/MergeController.h"
#include "merge/board/InventoryManager.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeBoardSlot.h"
#include "merge/board/MergeItem.h"
#include "merge/board/TireSlot.h"
#include "merge/fever/FeverMode.h"
#include "merge/hud/MergeUI.h"
#include "merge/hud/ModButtonsManager.h"
#include "meta/ranking/ActiveLeaderboardManager.h"
#include "meta/skills/Skill.h"
#include "meta/skills/SkillManager.h"
#include "race/flow/RaceDifficultyManager.h"
#include "screens/hints/ObjectiveManager.h"
#include "screens/tutorial/HandAnimator.h"
#include "screens/tutorial/Landmarks.h"
#include "screens/tutorial/Onboarding.h"
#include "screens/tutorial/TutorialManager.h"

namespace vantorq {
namespace {

constexpr UIZone kLessonZone = UIZone::Mergeboard;
constexpr int kFeverTaps = 30;
constexpr float kFeverSeconds = 3;
constexpr float kRankStripFadeSeconds = 0.2f;
constexpr float kEasyEnough = 0.99f;
// How long each banner waits for the last step's effects to clear.
constexpr float kMergeDelay = 1;
constexpr float kFirstEquipDelay = 0.3f;
constexpr float kLastEquipDelay = 0.25f;

/// The best tire among the board's cells, 0 without one. Other kinds may be on the board already, when a record
/// unlocks them this early; the lessons are about tires alone.
int TopLevel() {
    int best = 0;
    for (const MergeItem* item : MergeBoard::instance->GetItems(false)) {
        if (item->itemType == MergeType::Tires) best = std::max(best, item->level);
    }
    return best;
}

/// Tires that this game cannot make count too: the car wears them, and no lower tire replaces them.
int FittedLevel() {
    const MergeItem* tire = TireSlot().assignedMergeItem;
    return tire ? tire->level : TireSlot().KeptLevel();
}

bool IsRaceEasy() {
    return RaceDifficultyManager::instance->easinessRate >= kEasyEnough;
}

bool CanTakeTiresOff() {
    return PreferenceManager::GetPlayerCarSkillLockState(SkillType::Unequippable_Wheel) == PurchaseState::Owned;
}

void AllowBuying(bool allow) {
    ModButtonsManager::instance->allowInput = allow;
}

void AllowTakingOff(bool allow) {
    InventoryManager::instance->SetAllow(MergeType::None, allow, true);
}

/// No part is merged past this level, and no other level is fitted; 0 lifts the rule.
void SetGate(int level) {
    MergeController::instance->onPlaceLevel = level;
}

Routine ActivateTapTapTutorialForFever(TutorialManager& tutorial) {
    const Ref banner = ObjectiveManager::instance->PrintFeverObjective(UIZone::Bottom, 0);
    ActiveLeaderboardManager::Instance->SetVisibility(false, 0);
    co_await Onboarding::PointAtCar(tutorial);
    while (!FeverMode::instance->isInFever) {
        tutorial.FollowCar();
        co_await NextFrame();
    }
    tutorial.RestHand();
    banner->Disable();
    MergeUI::instance->SetButtons(true);
    MergeUI::instance->button_go->node().SetActive(true);
    MergeBoard::instance->SetVisibility(true);
    ActiveLeaderboardManager::Instance->SetVisibility(true, kRankStripFadeSeconds);
    UIManager::instance->levelPanel->SetActive(true);
    InventoryManager::instance->SetVisibility(true, MergeType::Tires);
}

/// Until the board holds a tire of that level.
Routine AskToMerge(int level, float bannerDelay) {
    SetGate(level);
    const Ref banner =
        ObjectiveManager::instance->PrintMergeObjective(MergeType::Tires, level, kLessonZone, bannerDelay);
    while (TopLevel() < level && !IsRaceEasy()) co_await NextFrame();
    banner->Disable();
    AllowBuying(false);
}

/// Until the board's best tire is on the car. It may be better than was asked for, left over from the first level.
Routine AskToEquip(float bannerDelay) {
    const int level = TopLevel();
    SetGate(level);
    if (FittedLevel() >= level) co_return;
    const Ref banner =
        ObjectiveManager::instance->PrintEquipObjective(MergeType::Tires, level, kLessonZone, bannerDelay);
    while (FittedLevel() < level) co_await NextFrame();
    banner->Disable();
}

void PointAtHighlight(TutorialManager& tutorial, FocusAreaName area) {
    FocusManager::instance->FocusArea(area);
    tutorial.PointAt(FocusManager::instance->GetArea(area)->mask->Position());
}

/// The level-up that comes with the new tire opens the skill tree. One that came earlier has left its point behind.
Routine WaitForSkillTree() {
    constexpr float kLevelUpSeconds = 5;
    const Ref tree = SkillManager::instance;
    for (float waited = 0; waited < kLevelUpSeconds && !tree->active; waited += Time::Delta()) co_await NextFrame();
    if (!tree->active && PreferenceManager::GetSkillPoint() >= tree->GetUnlockSkill()->GetCost()) tree->SetActive(true);
}

Routine TeachSkillTree(TutorialManager& tutorial) {
    co_await WaitForSkillTree();
    const Ref tree = SkillManager::instance;
    if (!tree->active) co_return;

    tutorial.ShowHand(true);
    tutorial.handAnimator->Play(Gesture::kTap);
    tree->ExitButtonSetActive(false);
    while (tree->active && !CanTakeTiresOff()) {
        PointAtHighlight(tutorial, FocusAreaName::UnequipWheel);
        co_await NextFrame();
    }
    FocusManager::instance->DisableAll();
    tree->ExitButtonSetActive(true);
    while (tree->active) {
        PointAtHighlight(tutorial, FocusAreaName::SkillsExitButton);
        co_await NextFrame();
    }
    tutorial.StopGliding();
    tutorial.ShowHand(false);
    tutorial.handAnimator->SetActiveCircleFxParent(false);
    FocusManager::instance->DisableAll();
}

Routine AskToTakeTireOff(TutorialManager& tutorial) {
    AllowTakingOff(true);
    FocusManager::instance->FocusArea(FocusAreaName::Mergeboard);
    FocusManager::instance->FocusArea(FocusAreaName::CarSlot);
    tutorial.ShowHand(true);
    while (!TireSlot().IsAvailable() && !IsRaceEasy()) {
        if (const MergeBoardSlot* cell = MergeBoard::instance->GetAvailableSlot()) {
            const Vec2 from = ScreenPoint::OnBoard(TireSlot().node());
            co_await tutorial.DemonstrateDrag(from, ScreenPoint::OnBoard(cell->node()), TutorialManager::kDragSeconds,
                                              CurveType::Linear);
        } else {
            co_await NextFrame();
        }
    }
    FocusManager::instance->DisableAll();
    tutorial.ShowHand(false);
}

Routine TextGuide(TutorialManager& tutorial) {
    const int required = RaceDifficultyManager::instance->requiredCount;
    MergeUI::instance->SetActiveDiscard(false);
    UIManager::instance->NewCarPanelSetActive(true);
    AllowTakingOff(false);

    co_await AskToMerge(required - 1, kMergeDelay);
    co_await AskToEquip(kFirstEquipDelay);
    if (!CanTakeTiresOff()) co_await TeachSkillTree(tutorial);

    // A second tire like the fitted one, so that the two can be merged.
    AllowBuying(true);
    if (CanTakeTiresOff() && !IsRaceEasy()) {
        AllowTakingOff(false);
        co_await AskToMerge(required - 1, kMergeDelay);
        co_await AskToTakeTireOff(tutorial);
    }
    co_await AskToMerge(required, 0);
    co_await AskToEquip(kLastEquipDelay);

    SetGate(0);
    AllowTakingOff(CanTakeTiresOff());
}

Routine InitTextGuide(TutorialManager& tutorial) {
    RaceDifficultyManager::instance->SetRaceButtonLock(false);
    co_await TextGuide(tutorial);
    RaceDifficultyManager::instance->SetRaceButtonLock(true);
}

}  // namespace

Routine LevelTwoGuide(TutorialManager& tutorial) {
    // Written at once: a player who leaves halfway is not led through it again.
    PreferenceManager::SetFeverTutorialPlayed(true);
    TutorialManager::PresetFever(kFeverTaps, kFeverSeconds);
    // By then everything else has started.
    co_await EndOfFrame();
    UIManager::instance->NewCarPanelSetActive(false);

    co_await ActivateTapTapTutorialForFever(tutorial);
    co_await InitTextGuide(tutorial);
    co_await Onboarding::ActivateGoButtonTutorial(tutorial, false);
}

}  // namespace vantorq
