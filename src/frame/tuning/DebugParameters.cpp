/*
 * Checks a tuning record and completes its level table. FindFault names the first rule that the
 * record breaks, while FindUnlockFlaws lists departures that still leave it playable.
 * GiveUnstartedRewards places each missing reward through GiveAtFirstFreeLevel, then uses
 * NextUnlocks to redirect the levels that lead up to a newly given part or drift. The table need
 * not be sorted by level, so lookups scan all of it and the redirecting works on a sorted copy.
 */
#include "frame/tuning/DebugParameters.h"

#include <algorithm>
#include <numeric>
#include <set>

#include <fmt/core.h>

#include "engine/core/EnumNames.h"
#include "frame/shared/GameDifficulty.h"

namespace vantorq {
namespace {

// Level 1 plus at most three levels that unlock a part, as FindKeyLevels counts them.
constexpr size_t kKeyLevelCount = 4;
constexpr int kCarsInRace = 4;
constexpr int kFirstLevelAfterTutorial = 3;
constexpr int kFirstRewardLevel = 2;

/// The name of a record's first number that is below zero; empty when none is.
template <class Record>
std::string FindNegative(const Record& record) {
    // Goes by the order of Fields and keeps the first hit. Members of other types, such as bools
    // and vectors, are skipped at compile time, and zero passes.
    std::string found;
    Record::Fields([&]<class Member>(const char* name, Member Record::*member) {
        if constexpr (std::same_as<Member, int> || std::same_as<Member, float>) {
            if (found.empty() && record.*member < 0) found = name;
        }
    });
    return found;
}

}  // namespace

int DebugParameters::GetRewardLevel(RewardType reward) const {
    return RewardLevel(levelData, reward);
}

int DebugParameters::RewardLevel(std::span<const DebugLevelData> rows, RewardType reward) {
    const DebugLevelData* first = nullptr;
    for (const DebugLevelData& row : rows) {
        // Rows may come in any order, so the lowest level is searched for instead of taking the
        // first match.
        if (row.startReward == reward && (!first || row.level < first->level)) first = &row;
    }
    return first ? first->level : kUnreachedLevel;
}

int DebugParameters::FirstLevelFor(RewardType reward) {
    return reward == RewardType::DragIntro ? kFirstLevelAfterTutorial : kFirstRewardLevel;
}

int DebugParameters::FirstFreeLevel(std::span<const DebugLevelData> rows, int from) {
    const auto holdsReward = [rows](int level) {
        // A level without a row counts as free, and a row's unlockable does not make it taken.
        // With rewards on levels 2 and 3 and no row for 4, a search from 2 answers 4.
        return std::ranges::any_of(rows, [level](const DebugLevelData& row) {
            return row.level == level && (row.startReward != RewardType::None || row.viewReward != RewardType::None);
        });
    };
    int level = from;
    while (holdsReward(level)) ++level;
    return level;
}

int DebugParameters::GiveAtFirstFreeLevel(std::vector<DebugLevelData>& rows, RewardType reward) {
    const int to = FirstFreeLevel(rows, FirstLevelFor(reward));
    auto row = std::ranges::find(rows, to, &DebugLevelData::level);
    // A table may skip the free level or end before it; a new row goes before the first one past it.
    if (row == rows.end())
        row = rows.insert(std::ranges::find_if(rows, [to](const DebugLevelData& next) { return next.level > to; }),
                          {.level = to});
    // Setting both fields marks the level as taken, so the next reward to be placed moves on to a
    // later one.
    row->startReward = row->viewReward = reward;
    return to;
}

// Starting from an empty table, the parts land on levels 2, 3 and 4, the shop on 5 and the spin on
// 6. DragIntro searches from 3 and gets 7, and drift gets 8.
std::vector<RewardMove> DebugParameters::GiveUnstartedRewards(std::vector<DebugLevelData>& rows) {
    std::vector<RewardMove> given;
    std::vector<RewardType> goals;
    for (const RewardType reward : kLevelRewards) {
        if (std::ranges::find(rows, reward, &DebugLevelData::startReward) != rows.end()) continue;
        // The free level would be one key level too many for the required parts, and the record could not be played.
        if (UnlocksPart(reward) && DebugRequiredModFormula::FindKeyLevels(rows).size() >= kKeyLevelCount) continue;
        given.push_back({reward, kUnreachedLevel, GiveAtFirstFreeLevel(rows, reward)});
        if (IsUnlockGoal(reward)) goals.push_back(reward);
    }
    // Only parts and drift are headed for, so giving just a shop, spin or intro leaves every
    // unlockable as it was.
    if (goals.empty()) return given;

    // The levels that now head for a given goal, and those that headed for it while it never came, follow the editor's
    // rule; every other level keeps what the designer gave it.
    std::vector<size_t> byLevel(rows.size());
    std::iota(byLevel.begin(), byLevel.end(), size_t{0});
    // Indices are sorted, not the rows, so that the table keeps its order and each result can be
    // written back to the row it belongs to.
    std::ranges::stable_sort(byLevel, {}, [&rows](size_t index) { return rows[index].level; });
    std::vector<DebugLevelData> sorted;
    for (const size_t index : byLevel) sorted.push_back(rows[index]);
    const std::vector<RewardType> next = NextUnlocks(sorted);
    const auto isGiven = [&goals](RewardType reward) { return std::ranges::find(goals, reward) != goals.end(); };
    for (size_t i = 0; i < byLevel.size(); ++i) {
        RewardType& unlockable = rows[byLevel[i]].unlockable;
        // The first test catches a level that already named the reward but may now have a nearer
        // goal; the second catches one for which the given reward is now the nearest.
        if (isGiven(unlockable) || isGiven(next[i])) unlockable = next[i];
    }
    return given;
}

bool DebugParameters::UnlocksPart(RewardType reward) {
    using enum RewardType;
    return reward == Mod_Exhaust || reward == Mod_Engine || reward == Mod_Spoiler;
}

bool DebugParameters::IsUnlockGoal(RewardType reward) {
    return UnlocksPart(reward) || reward == RewardType::Drift;
}

std::vector<RewardType> DebugParameters::NextUnlocks(std::span<const DebugLevelData> rowsByLevel) {
    std::vector<RewardType> next(rowsByLevel.size());
    // Runs from the end so that each row can take over the answer of the row after it. If levels 1
    // to 4 start with nothing, exhaust, nothing and drift, they head for exhaust, drift, drift and
    // whatever level 4 already names. Rows past the last goal inherit that final value too. An
    // empty table skips the loop.
    for (size_t i = rowsByLevel.size(); i-- > 0;) {
        if (i + 1 == rowsByLevel.size()) {
            next[i] = rowsByLevel[i].unlockable;
            continue;
        }
        const RewardType after = rowsByLevel[i + 1].startReward;
        next[i] = IsUnlockGoal(after) ? after : next[i + 1];
    }
    return next;
}

std::string DebugParameters::FindFault() const {
    const DebugRequiredModFormula& required = requiredModFormula;
    // All conditions are evaluated while the array is built, before any is tested, so none may
    // rely on an earlier one having held, for example by indexing into a list whose size is
    // checked above it. The order decides which fault is reported when several apply.
    const std::pair<bool, const char*> rules[] = {
        {required.keyLevels.size() == kKeyLevelCount, "keyLevels needs four entries"},
        {required.baseLevels.size() == kLevelsPerChapter, "baseLevels needs four entries"},
        {required.minReq <= required.maxReq, "minReq is above maxReq"},
        {difficultyFormula.incrementals.size() == kLevelsPerChapter, "incrementals needs four entries"},
        {difficultyFormula.bases.size() == kLevelsPerChapter, "bases needs four entries"},
        {gameParameters.difficultyMultipliers.size() >= EnumValues<GameDifficulty>().size(),
         "difficultyMultipliers needs five entries"},
        {gameParameters.placementRequirement >= 1 && gameParameters.placementRequirement <= kCarsInRace,
         "placementRequirement is no rank from 1 to 4"},
        {std::ranges::all_of(levelData, [](const DebugLevelData& row) { return row.level >= 1; }),
         "levelData has a level below 1"},
        {DebugRequiredModFormula::FindKeyLevels(levelData).size() <= kKeyLevelCount,
         "levelData unlocks part types on more than three levels"},
        {GetRewardLevel(RewardType::DragIntro) >= FirstLevelFor(RewardType::DragIntro),
         "levelData introduces the challenger before level 3"},
    };
    for (const auto& [holds, fault] : rules) {
        if (!holds) return fault;
    }
    for (const std::string& name : {FindNegative(gameParameters), FindNegative(rvParameters)}) {
        if (!name.empty()) return name + " is negative";
    }
    return {};
}

std::vector<std::string> DebugParameters::FindUnlockFlaws() const {
    std::vector<std::string> flaws;
    std::set<int> taken;
    for (const RewardType feature : kLevelRewards) {
        const int level = GetRewardLevel(feature);
        const bool once = std::ranges::count(levelData, feature, &DebugLevelData::startReward) == 1;
        // The order of the tests matters: a feature claims its level only after passing the first
        // two. If exhaust and engine both start on level 3, exhaust claims it and engine is
        // reported. A feature that is never given fails on the count.
        if (once && level >= kFirstLevelAfterTutorial && taken.insert(level).second) continue;
        flaws.push_back(fmt::format("levelData must give {} once, on a level of its own from {} up", EnumName(feature),
                                    kFirstLevelAfterTutorial));
    }
    return flaws;
}

}  // namespace vantorq
