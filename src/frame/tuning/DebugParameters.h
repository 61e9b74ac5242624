#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "frame/tuning/DebugDifficultyFormula.h"
#include "frame/tuning/DebugGame_Parameters.h"
#include "frame/tuning/DebugLevelData.h"
#include "frame/tuning/DebugRV_Parameters.h"
#include "frame/tuning/DebugRequiredModFormula.h"

namespace vantorq {

/// The tuning tables repeat every so many levels.
inline constexpr int kLevelsPerChapter = 4;
/// The level of a reward that the level table never gives: later than any the player reaches.
inline constexpr int kUnreachedLevel = 1000;

/// The rewards that the level table gives once each, in the order in which the tuning editor lists them. A reward that
/// the table never starts is given in this order, each on the first free level from its earliest.
inline constexpr std::array kLevelRewards = {RewardType::Mod_Exhaust, RewardType::Mod_Engine, RewardType::Mod_Spoiler,
                                             RewardType::Shop,        RewardType::Spin,       RewardType::DragIntro,
                                             RewardType::Drift};

/// A reward that the game gives on another level than the record's file says. `from` is kUnreachedLevel for a reward
/// that the file gives on no level.
struct RewardMove {
    RewardType reward = RewardType::None;
    int from = 0, to = 0;
    bool operator==(const RewardMove&) const = default;
};

/// The game's tuning record. Each record's `Fields` lists its members once, for the save file, JSON and the editor.
struct DebugParameters {
    static constexpr std::string_view kClassName = "DebugParameters";

    DebugRequiredModFormula requiredModFormula;
    DebugDifficultyFormula difficultyFormula;
    DebugGame_Parameters gameParameters;
    DebugRV_Parameters rvParameters;
    std::vector<DebugLevelData> levelData;

    /// The lowest level that starts with that reward, where the game gives it, or kUnreachedLevel.
    int GetRewardLevel(RewardType reward) const;
    static int RewardLevel(std::span<const DebugLevelData> rows, RewardType reward);
    /// The lowest level that may start with that reward. The first level is the tutorial's, and the challenger's
    /// introduction cannot share the screen with the second level's guide.
    static int FirstLevelFor(RewardType reward);
    /// The first level from `from` on that neither starts nor shows a reward: where a reward goes that has to move.
    static int FirstFreeLevel(std::span<const DebugLevelData> rows, int from);
    /// Puts the reward on the first level from its earliest on that holds no reward at all, and answers that level.
    static int GiveAtFirstFreeLevel(std::vector<DebugLevelData>& rows, RewardType reward);
    /// Gives each of kLevelRewards that no row starts where the tuning editor shows it, and lets the levels head for a
    /// part or drift so given as the editor would. A part kind is not given where the required parts have no key level
    /// left for it. Answers what was given.
    static std::vector<RewardMove> GiveUnstartedRewards(std::vector<DebugLevelData>& rows);
    /// A new kind of part.
    static bool UnlocksPart(RewardType reward);
    /// A part kind or drift: what the levels before it work toward on the result screen.
    static bool IsUnlockGoal(RewardType reward);
    /// What each row heads for, as the tuning editor sets it: the nearest part or drift unlock on a later row. The rows
    /// go by level; the last one keeps its own.
    static std::vector<RewardType> NextUnlocks(std::span<const DebugLevelData> rowsByLevel);
    /// What makes this record unplayable, in words; empty when nothing does.
    std::string FindFault() const;
    /// Each feature that the level table fails to unlock once, on a level of its own after the tutorial. Such a table
    /// still plays, and a developer may want one.
    std::vector<std::string> FindUnlockFlaws() const;
    bool operator==(const DebugParameters&) const = default;

    static void Fields(auto&& field) {
        field("requiredModFormula", &DebugParameters::requiredModFormula);
        field("difficultyFormula", &DebugParameters::difficultyFormula);
        field("gameParameters", &DebugParameters::gameParameters);
        field("rvParameters", &DebugParameters::rvParameters);
        field("levelData", &DebugParameters::levelData);
    }
};

}  // namespace vantorq
