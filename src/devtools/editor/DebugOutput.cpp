/*
 * Turns a tuning record into captioned text lines and shows them as rows under a node. Summarize
 * passes one vector through a helper for each section, and each helper appends a heading and then
 * its values, so the order of the calls is the order on screen. Print throws away the old rows and
 * summarizes the shell's record and its moved rewards. Edits still pending on a page are therefore
 * not shown. Print needs the shell's instance, rows and makeRow to be set beforehand.
 */
#include "devtools/editor/DebugOutput.h"

#include <fmt/core.h>

#include "devtools/ValueText.h"
#include "devtools/editor/DebugMain.h"
#include "engine/core/EnumNames.h"

namespace vantorq {

namespace {

using Lines = std::vector<DebugOutput::Line>;
using ValueText::Plain;

template <class T>
std::string Joined(const std::vector<T>& values) {
    // The separator goes in front of a value only when some text is already there, so three values
    // get two separators and none trails. An empty list gives kNothing, which keeps the line from
    // looking like a heading.
    std::string text;
    for (const T value : values) text += (text.empty() ? "" : "   ") + Plain(value);
    return text.empty() ? ValueText::kNothing : text;
}

// A reward that the game moved shows the file's level beside the one it is played at.
std::string UnlockLevel(const DebugParameters& parameters, std::span<const RewardMove> moved, RewardType reward) {
    const int level = parameters.GetRewardLevel(reward);
    if (level == kUnreachedLevel) return ValueText::kNothing;
    // A move counts only while its target is still the record's level. With a move from 5 to 7 and
    // the record at 7, the text is "5, PLAYED AT 7"; once the record says 9, the entry no longer
    // matches and 9 stands alone.
    const auto move =
        std::ranges::find_if(moved, [&](const RewardMove& each) { return each.reward == reward && each.to == level; });
    if (move == moved.end()) return Plain(level);
    // The file may not have given the reward at all, in which case kNothing takes the place of the
    // file's level.
    const std::string from = move->from == kUnreachedLevel ? std::string(ValueText::kNothing) : Plain(move->from);
    return fmt::format("{}, PLAYED AT {}", from, level);
}

void AddUnlocks(Lines& lines, const DebugParameters& parameters, std::span<const RewardMove> moved) {
    using enum RewardType;
    // Giving the caption alone leaves the value empty, which is what marks a line as a heading.
    lines.push_back({"UNLOCK LEVELS"});
    for (const RewardType reward : {Shop, Mod_Exhaust, DragIntro, Spin, Mod_Engine, Mod_Spoiler, Drift})
        lines.push_back({std::string(EnumName(reward)), UnlockLevel(parameters, moved, reward)});
}

void AddDifficulty(Lines& lines, const DebugDifficultyFormula& formula) {
    lines.insert(lines.end(), {{"DIFFICULTY"}, {"Bases", Joined(formula.bases)}});
    for (const DebugDifficultyFormula::Incremental& step : formula.incrementals) {
        std::vector<float> values{step.value1};
        // The second value is shown in Alt mode only; in another mode it is left out even if the
        // record holds one.
        if (step.mode == DifficultyIncrementMode::Alt) values.push_back(step.value2);
        lines.push_back({fmt::format("Place {}   mode : {}", step.everyLevel, EnumName(step.mode)), Joined(values)});
    }
}

void AddRequiredParts(Lines& lines, const DebugRequiredModFormula& formula) {
    lines.insert(lines.end(), {{"REQUIRED PARTS"},
                               {"Minimum", Plain(formula.minReq)},
                               {"Maximum", Plain(formula.maxReq)},
                               {"Curve", std::string(EnumName(formula.curveType))},
                               {"Base levels", Joined(formula.baseLevels)},
                               {"Key levels", Joined(formula.keyLevels)}});
    // A missing list and an empty one look the same here: neither adds an Override line.
    if (!formula.overriddenLevels) return;
    for (const auto& [level, count] : *formula.overriddenLevels)
        lines.push_back({"Override", fmt::format("LVL{} {}", level, count)});
}

// The values are passed on without a unit, so a caption has to name it, as with minutes for the
// bonus part and hours for the spin. Change a caption together with the meaning of its field.
void AddVideos(Lines& lines, const DebugRV_Parameters& rv) {
    lines.insert(lines.end(), {{"VIDEOS"},
                               {"Money offer: below incomes", Plain(rv.rvSoft_appearBelowIncome)},
                               {"Money offer: from level", Plain(rv.rvSoft_appearLevel)},
                               {"Money offer: pays incomes", Plain(rv.rvSoft_incomeXreward)},
                               {"Money offer: cool-down", Plain(rv.rvSoft_triggerCooldown)},
                               {"Money offer: stays for", Plain(rv.rvSoft_screenDuration)},
                               {"Money offer: on buy button", rv.rvSoft_enableOnButton ? "TRUE" : "FALSE"},
                               {"Race bonus: from level", Plain(rv.rvRewardMP_appearLevel)},
                               {"Race bonus: factor", Plain(rv.rvRewardMP_rewardMultiplier)},
                               {"Part unlock: from level", Plain(rv.rvFirstUnlock_appearLevel)},
                               {"Bonus part: from level", Plain(rv.rvBonusMod_appearLevel)},
                               {"Bonus part: extra levels", Plain(rv.rvBonusMod_modBonusLevel)},
                               {"Bonus part: every minutes", Plain(rv.rvBonusMod_appearEveryMinutes)},
                               {"Free spin: every hours", Plain(rv.rvSpin_freeEveryHours)},
                               {"Wheel refill: every hours", Plain(rv.rvSpin_chanceResetEveryHours)}});
}

void AddGame(Lines& lines, const DebugGame_Parameters& game) {
    // The three tier fields are gathered into a temporary vector so that Joined can put them on
    // one line. They must share one type, since the vector's element type is deduced from them.
    lines.insert(lines.end(),
                 {{"GAME"},
                  {"Race reward, in incomes", Plain(game.raceRewardIncomeX)},
                  {"Price rise", Plain(game.modInflation)},
                  {"Tap share", Plain(game.tapIncomePerIncome)},
                  {"Income for each part level", Plain(game.modIncomeXsum)},
                  {"First price", Plain(game.modStartCost)},
                  {"Rival pace", Joined(game.difficultyMultipliers)},
                  {"Taps to fever", Plain(game.tapToReachBoost)},
                  {"Fever seconds", Plain(game.boostDuration)},
                  {"Fever pay, in incomes", Plain(game.boostTotalIncome)},
                  {"Car tier hours", Joined(std::vector{game.tier2_hours, game.tier3_hours, game.tier4_hours})}});
}

}  // namespace

// Works from its arguments alone, so it can summarize a record without a shell. With no moves
// given, each reward shows just the record's level.
Lines DebugOutput::Summarize(const DebugParameters& parameters, std::span<const RewardMove> moved) {
    Lines lines;
    AddUnlocks(lines, parameters, moved);
    AddDifficulty(lines, parameters.difficultyFormula);
    AddRequiredParts(lines, parameters.requiredModFormula);
    AddVideos(lines, parameters.rvParameters);
    AddGame(lines, parameters.gameParameters);
    return lines;
}

void DebugOutput::Print() {
    while (rows->ChildCount() > 0) rows->Child(0).DestroyNow();
    // Rows are built from scratch, so the old ones must be gone by now: the loop above ends only
    // because DestroyNow lowers the child count at once. The list that Summarize returns lives
    // until the loop below is over, and a row must copy what it wants to keep of its line.
    const DebugMain& shell = *DebugMain::instance;
    for (const Line& line : Summarize(shell.parameters, shell.moved)) rows->Attach(makeRow(line));
}

}  // namespace vantorq
