#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "frame/data/List.h"
#include "frame/shared/CurveType.h"
#include "frame/tuning/DebugLevelData.h"

namespace vantorq {

class Curve;

/// A hand-set requirement that replaces one level's computed one.
struct OverrideRequiredCount {
    static constexpr std::string_view kClassName = "OverrideRequiredCount";

    int level = 0;
    int count = 0;

    bool operator==(const OverrideRequiredCount&) const = default;

    static void Fields(auto&& field) {
        field("level", &OverrideRequiredCount::level);
        field("count", &OverrideRequiredCount::count);
    }
};

/// How many part levels the player is expected to gain during each level.
struct DebugRequiredModFormula {
    static constexpr std::string_view kClassName = "DebugRequiredModFormula";

    /// The ends of the term that grows along the curve over the first 53 levels.
    int minReq = 0;
    int maxReq = 0;
    CurveType curveType = CurveType::Exponential;
    std::optional<List<OverrideRequiredCount>> overriddenLevels;
    /// The fixed values of level 1 and of the three levels that unlock a part type.
    std::vector<int> keyLevels;
    /// What the term is added to, by the level's place in its chapter.
    std::vector<int> baseLevels;

    using Rows = std::span<const DebugLevelData>;
    /// Level 1 and the levels that unlock a part type, in rising order.
    static std::vector<int> FindKeyLevels(Rows rows);
    /// The requirements of levels 1 to `maxLevel`.
    std::vector<int> CalculateRequiredCount(int maxLevel, Rows rows, const Curve& curve) const;
    int CalculateRequiredCount_Single(int level, Rows rows, const Curve& curve) const;
    /// The running sums of the requirements.
    std::vector<int> CalculateRequiredCount_Cumulative(int level, Rows rows, const Curve& curve) const;
    int CalculateRequiredCountUntilLevel(int level, Rows rows, const Curve& curve) const;
    void OverrideReqCount(int level, int count);
    bool operator==(const DebugRequiredModFormula&) const = default;

    static void Fields(auto&& field) {
        field("minReq", &DebugRequiredModFormula::minReq);
        field("maxReq", &DebugRequiredModFormula::maxReq);
        field("curveType", &DebugRequiredModFormula::curveType);
        field("overriddenLevels", &DebugRequiredModFormula::overriddenLevels);
        field("keyLevels", &DebugRequiredModFormula::keyLevels);
        field("baseLevels", &DebugRequiredModFormula::baseLevels);
    }
};

}  // namespace vantorq
