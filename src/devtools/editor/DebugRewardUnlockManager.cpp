#include "devtools/editor/DebugRewardUnlockManager.h"

#include "devtools/editor/DebugRequiredModManager.h"
#include "engine/animation/Tween.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "frame/data/Data.h"
#include "frame/shared/Helper.h"
#include "frame/store/PreferenceManager.h"

namespace vantorq {

namespace {

constexpr float kGlideSeconds = 0.2f;

}  // namespace

void DebugRewardUnlockInput::Move(int step) {
    const int level = Helper::SaturatingAdd(unlockLevel, step);
    Log::Info("unlocklvl : {}", level);
    const int first = DebugParameters::FirstLevelFor(reward);
    if (level < first && first > kFirstLevel) {
        Log::Info("------------ {} STARTS AT LEVEL {} AT THE EARLIEST ------------", EnumName(reward), first);
    }
    unlockLevel = std::max(first, level);
    DebugRewardUnlockManager::instance->UpdateUnlockData();
}

void DebugRewardUnlockManager::Awake() {
    instance = this;
    for (auto* input : node().GetAllInChildren<DebugRewardUnlockInput>(Search::IncludeInactive))
        unlockInputs_.emplace_back(input);
}

void DebugRewardUnlockManager::Revert() {
    touched_ = false;
    AutoFillUnlockData();
    Reorder();
    RecordPage::Revert();
}

void DebugRewardUnlockManager::Save() {
    if (!HasChange()) return;
    PreferenceManager::DeleteAll();
    Data::DeletePlayerData();
    RecordPage::Save();
    PrintDebugLevelData();
    warning_dataDeletion->SetActive(false);
    warning_duplicateUnlockLevels->SetActive(false);
}

bool DebugRewardUnlockManager::HasChange() const {
    return std::ranges::any_of(unlockInputs_,
                               [this](const DebugRewardUnlockInput* input) { return IsChanged(*input); });
}

bool DebugRewardUnlockManager::IsApplicable() const {
    return std::ranges::none_of(unlockInputs_,
                                [this](const DebugRewardUnlockInput* input) { return IsDuplicate(*input); });
}

bool DebugRewardUnlockManager::IsChanged(const DebugRewardUnlockInput& input) const {
    return touched_ && input.unlockLevel != FileLevel(input.reward);
}

// The page's saved table is the record as the game plays it, in which the load may have moved a reward; the file still
// has it where it was, and the game gives each reward at the lowest level that starts it.
int DebugRewardUnlockManager::FileLevel(RewardType reward) const {
    const std::vector<RewardMove>& moved = DebugMain::instance->moved;
    if (const auto move = std::ranges::find(moved, reward, &RewardMove::reward); move != moved.end()) return move->from;
    return DebugParameters::RewardLevel(dbg_, reward);
}

bool DebugRewardUnlockManager::IsDuplicate(const DebugRewardUnlockInput& input) const {
    if (!touched_) return false;
    if (std::ranges::count(unlockInputs_, input.unlockLevel, &DebugRewardUnlockInput::unlockLevel) > 1) return true;
    // A reward without a row stays where the table has it: one that the level starts with, or a car that the level map
    // shows. Such a car may stand on a row's reward's own level, where the file has them together.
    return std::ranges::any_of(dbg_, [&](const DebugLevelData& row) {
        if (row.level != input.unlockLevel) return false;
        return IsForeign(row.startReward) || (IsForeign(row.viewReward) && row.startReward != input.reward);
    });
}

bool DebugRewardUnlockManager::IsForeign(RewardType reward) const {
    return reward != RewardType::None && !HasRow(reward);
}

bool DebugRewardUnlockManager::HasRow(RewardType reward) const {
    return std::ranges::find(unlockInputs_, reward, &DebugRewardUnlockInput::reward) != unlockInputs_.end();
}

void DebugRewardUnlockManager::UpdateUnlockData() {
    touched_ = true;
    ModifyLevelData();
    Reorder();
    if (IsApplicable()) {
        AssignMidProcess();
        DebugRequiredModManager::instance->UpdateTexts();
    }
    UpdateTexts();
}

std::map<int, RewardType> DebugRewardUnlockManager::GetRewardLevels() const {
    std::map<int, RewardType> levels;
    for (const DebugLevelData& row : mdf_) {
        if (DebugParameters::UnlocksPart(row.startReward)) levels[row.level] = row.startReward;
    }
    return levels;
}

void DebugRewardUnlockManager::DrawExtras() {
    for (const DebugRewardUnlockInput* input : unlockInputs_) {
        input->lvlText->SetText(std::to_string(input->unlockLevel));
        input->lvlText->color = IsDuplicate(*input) ? kRed : ValueText::ChangeColor(IsChanged(*input));
    }
    warning_duplicateUnlockLevels->SetActive(!IsApplicable());
    warning_dataDeletion->SetActive(HasChange());
}

// Each row shows where the game gives its reward: the first level that starts with it. A reward that the table does not
// give goes where the game gives it until an Apply, the first free level from its earliest.
void DebugRewardUnlockManager::AutoFillUnlockData() {
    std::vector<DebugLevelData> played = dbg_;
    DebugParameters::GiveUnstartedRewards(played);
    for (DebugRewardUnlockInput* input : unlockInputs_) {
        // A part kind for which the required parts have no key level left comes nowhere, and its row keeps its level.
        if (const int level = DebugParameters::RewardLevel(played, input->reward); level != kUnreachedLevel)
            input->unlockLevel = level;
    }
}

// The saved table with the rows' rewards moved: whatever the page does not show, such as the cars that the level map
// promises or the levels past the last unlock, stays as it is.
void DebugRewardUnlockManager::ModifyLevelData() {
    mdf_ = dbg_;
    std::ranges::stable_sort(mdf_, {}, &DebugLevelData::level);
    for (DebugLevelData& row : mdf_) {
        for (RewardType* reward : {&row.startReward, &row.viewReward}) {
            if (HasRow(*reward)) *reward = RewardType::None;
        }
    }
    for (const DebugRewardUnlockInput* input : unlockInputs_) {
        while (mdf_.empty() || mdf_.back().level < input->unlockLevel) {
            mdf_.push_back({.level = mdf_.empty() ? 1 : mdf_.back().level + 1});
        }
        auto row = std::ranges::lower_bound(mdf_, input->unlockLevel, {}, &DebugLevelData::level);
        // A file may skip a level.
        if (row->level != input->unlockLevel) row = mdf_.insert(row, {.level = input->unlockLevel});
        row->startReward = input->reward;
        if (row->viewReward == RewardType::None) row->viewReward = input->reward;
    }
}

// Each row heads for the nearest part or drift unlock after it.
void DebugRewardUnlockManager::AssignMidProcess() {
    const std::vector<RewardType> next = DebugParameters::NextUnlocks(mdf_);
    for (size_t i = 0; i < mdf_.size(); ++i) mdf_[i].unlockable = next[i];
}

void DebugRewardUnlockManager::Reorder() {
    if (unlockInputs_.size() != slots.size()) return;
    std::ranges::stable_sort(unlockInputs_, {}, &DebugRewardUnlockInput::unlockLevel);
    for (size_t i = 0; i < slots.size(); ++i) {
        Node& row = unlockInputs_[i]->node();
        Tween::StopAll(row);
        Tween::LocalMove(row, slots[i]->LocalPosition(), kGlideSeconds).SetEase(Ease::Linear);
    }
}

void DebugRewardUnlockManager::PrintDebugLevelData() const {
    for (const DebugLevelData& row : mdf_) {
        Log::Info(
            "------------------- LEVEL {} ------------------ \nunlockable : {}\nstart reward : {}\nview reward : {}\n"
            "---------------------------------------------- \n",
            row.level, EnumName(row.unlockable), EnumName(row.startReward), EnumName(row.viewReward));
    }
}

}  // namespace vantorq
