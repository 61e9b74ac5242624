#pragma once

#include <string_view>
#include <vector>

namespace vantorq {

/// Inc adds `value1` each chapter; Alt adds `value1` and `value2` in turn.
enum class DifficultyIncrementMode { Inc, Alt };

/// How often the player is expected to fail each level. Both lists go by the place in the chapter.
struct DebugDifficultyFormula {
    static constexpr std::string_view kClassName = "DebugDifficultyFormula";

    /// How one place in the chapter grows from chapter to chapter.
    struct Incremental {
        static constexpr std::string_view kClassName = "DebugDifficultyFormula+Incremental";

        /// The place, 1..4, as the tuning editor shows it.
        int everyLevel = 0;
        DifficultyIncrementMode mode = DifficultyIncrementMode::Inc;
        float value1 = 0;
        float value2 = 0;

        bool operator==(const Incremental&) const = default;

        static void Fields(auto&& field) {
            field("everyLevel", &Incremental::everyLevel);
            field("mode", &Incremental::mode);
            field("value1", &Incremental::value1);
            field("value2", &Incremental::value2);
        }
    };

    std::vector<Incremental> incrementals;
    std::vector<float> bases;

    bool operator==(const DebugDifficultyFormula&) const = default;

    static void Fields(auto&& field) {
        field("incrementals", &DebugDifficultyFormula::incrementals);
        field("bases", &DebugDifficultyFormula::bases);
    }
};

}  // namespace vantorq
