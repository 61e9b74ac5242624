#pragma once

#include <string_view>
#include <vector>

namespace vantorq {

/// The tuning of the economy, the fever and the race.
struct DebugGame_Parameters {
    static constexpr std::string_view kClassName = "DebugGame_Parameters";

    /// A won race pays this many incomes.
    int raceRewardIncomeX = 0;
    /// What each purchase adds to the price of its part type.
    int modInflation = 0;
    /// The share of the income that a tap earns.
    float tapIncomePerIncome = 0;
    /// What a new best part adds to the income.
    int modIncomeXsum = 0;
    int modStartCost = 0;
    /// The rivals' pace, from ExtraEasy up to VeryHard.
    std::vector<float> difficultyMultipliers;
    /// A fever: the taps that start it, its seconds, and its pay in incomes.
    int tapToReachBoost = 0;
    int boostDuration = 0;
    int boostTotalIncome = 0;
    /// Every finished race wins its level.
    bool noHardFail = false;
    /// The worst rank that wins.
    int placementRequirement = 0;
    int startMoney = 0;
    /// The waits for the car shop's upper tiers.
    int tier2_hours = 0;
    int tier3_hours = 0;
    int tier4_hours = 0;

    bool operator==(const DebugGame_Parameters&) const = default;

    static void Fields(auto&& field) {
        using Self = DebugGame_Parameters;
        field("raceRewardIncomeX", &Self::raceRewardIncomeX);
        field("modInflation", &Self::modInflation);
        field("tapIncomePerIncome", &Self::tapIncomePerIncome);
        field("modIncomeXsum", &Self::modIncomeXsum);
        field("modStartCost", &Self::modStartCost);
        field("difficultyMultipliers", &Self::difficultyMultipliers);
        field("tapToReachBoost", &Self::tapToReachBoost);
        field("boostDuration", &Self::boostDuration);
        field("boostTotalIncome", &Self::boostTotalIncome);
        field("noHardFail", &Self::noHardFail);
        field("placementRequirement", &Self::placementRequirement);
        field("startMoney", &Self::startMoney);
        field("tier2_hours", &Self::tier2_hours);
        field("tier3_hours", &Self::tier3_hours);
        field("tier4_hours", &Self::tier4_hours);
    }
};

}  // namespace vantorq
