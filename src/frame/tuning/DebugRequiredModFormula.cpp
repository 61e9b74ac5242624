/*
 * Works out how many parts each level requires. A single level is settled by the first source that
 * applies: an override, then a fixed count for a key level, then a base count plus a term read off
 * a curve. The list, the running sums and the total are all built on that one calculation, so an
 * override shows up in each of them.
 */
#include "frame/tuning/DebugRequiredModFormula.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "engine/animation/Curve.h"
#include "frame/shared/Helper.h"
#include "frame/tuning/DebugParameters.h"

namespace vantorq {
namespace {

/// Levels from the start of the curve to its end.
constexpr float kCurveSpan = 52;

}  // namespace

std::vector<int> DebugRequiredModFormula::FindKeyLevels(Rows rows) {
    // The set sorts the levels and merges duplicates, so two parts unlocked on one level make one
    // key level. Level 1 is always the first, even for an empty table.
    std::set<int> levels{1};
    for (const DebugLevelData& row : rows) {
        const MergeType unlocked = Helper::ToMergeType(row.startReward);
        if (unlocked != MergeType::None && unlocked != MergeType::Tires) levels.insert(row.level);
    }
    return {levels.begin(), levels.end()};
}

int DebugRequiredModFormula::CalculateRequiredCount_Single(int level, Rows rows, const Curve& curve) const {
    if (overriddenLevels) {
        const auto row = std::ranges::find(*overriddenLevels, level, &OverrideRequiredCount::level);
        if (row != overriddenLevels->end()) return row->count;
    }
    const std::vector<int> keys = FindKeyLevels(rows);
    // The position among the key levels picks the count: with key levels 1, 3 and 5, level 5 takes
    // keyLevels[2]. More key levels than entries would make at() throw, which FindFault rules out
    // for a record's own table.
    if (const auto key = std::ranges::find(keys, level); key != keys.end()) return keyLevels.at(key - keys.begin());

    // Level 10 gives index 9: the curve is read at 9/52, about 0.17, and the base is
    // baseLevels[1]. Level 53 reads the curve at 1. Levels below 1 count as level 1 here, which
    // keeps the index from going negative.
    const int index = std::max(level, 1) - 1;
    const int term = RoundToInt(Lerp(minReq * 1.f, maxReq * 1.f, curve.Evaluate(index / kCurveSpan)));
    return Helper::SaturatingAdd(baseLevels.at(index % kLevelsPerChapter), term);
}

std::vector<int> DebugRequiredModFormula::CalculateRequiredCount(int maxLevel, Rows rows, const Curve& curve) const {
    std::vector<int> counts;
    for (int level = 1; level <= maxLevel; ++level) counts.push_back(CalculateRequiredCount_Single(level, rows, curve));
    return counts;
}

std::vector<int> DebugRequiredModFormula::CalculateRequiredCount_Cumulative(int level, Rows rows,
                                                                            const Curve& curve) const {
    std::vector<int> sums = CalculateRequiredCount(level, rows, curve);
    // Sums in place: counts of 3, 5 and 4 become 3, 8 and 12.
    std::partial_sum(sums.begin(), sums.end(), sums.begin(), Helper::SaturatingAdd);
    return sums;
}

int DebugRequiredModFormula::CalculateRequiredCountUntilLevel(int level, Rows rows, const Curve& curve) const {
    // Includes the level itself. Below level 1 the list is empty, and back() must not be called on
    // it.
    return level < 1 ? 0 : CalculateRequiredCount_Cumulative(level, rows, curve).back();
}

void DebugRequiredModFormula::OverrideReqCount(int level, int count) {
    if (!overriddenLevels) overriddenLevels.emplace();
    // Replacing an existing row keeps one override per level; the lookup above would otherwise
    // stop at the older one.
    const auto row = std::ranges::find(*overriddenLevels, level, &OverrideRequiredCount::level);
    if (row == overriddenLevels->end()) return overriddenLevels->push_back({level, count});
    row->count = count;
}

}  // namespace vantorq
