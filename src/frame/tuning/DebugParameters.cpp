#include "frame/tuning/DebugParameters.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "engine/core/EnumNames.h"
#include "frame/shared/GameDifficulty.h"

namespace vantorq {
namespace {

constexpr size_t kKeyLevelCount = 4;
constexpr int kCarsInRace = 4;
constexpr int kFirstLevelAfterTutorial = 3;
constexpr int kFirstRewardLevel = 2;

/// The name of a record's first number that is below zero; empty when none is.
template <class Record>
std::string FindNegative(const Record& record) {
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
        if (row.startReward == reward && (!first || row.level < first->level)) first = &row;
    }
    return first ? first->level : kUnreachedLevel;
}

int DebugParameters::FirstLevelFor(RewardType reward) {
    return reward == RewardType::DragIntro ? kFirstLevelAfterTutorial : kFirstRewardLevel;
}

int DebugParameters::FirstFreeLevel(std::span<const DebugLevelData> rows, int from) {
    const auto holdsReward = [rows](int level) {
        return std::ranges::any_of(rows, [level](const DebugLevelData& row) {
            return row.level == level && (row.startReward != RewardType::None || row.viewReward != RewardType::None);
        });
    };
    int level = from;
    while (holdsReward(level)) ++level;
    return level;
}

std::string DebugParameters::FindFault() const {
    const DebugRequiredModFormula& required = requiredModFormula;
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
    using enum RewardType;
    std::vector<std::string> flaws;
    std::set<int> taken;
    for (const RewardType feature : {Mod_Exhaust, Mod_Engine, Mod_Spoiler, Shop, Spin, DragIntro, Drift}) {
        const int level = GetRewardLevel(feature);
        const bool once = std::ranges::count(levelData, feature, &DebugLevelData::startReward) == 1;
        if (once && level >= kFirstLevelAfterTutorial && taken.insert(level).second) continue;
        flaws.push_back(fmt::format("levelData must give {} once, on a level of its own from {} up", EnumName(feature),
                                    kFirstLevelAfterTutorial));
    }
    return flaws;
}

}  // namespace vantorq
