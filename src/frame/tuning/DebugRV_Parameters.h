/*
 * Holds the numbers that tune the video offers and timed events, grouped by offer, and hands them
 * to a visitor one by one through Fields. There is no logic here: everything starts at zero or
 * false until a record is filled in. DebugParameters::FindFault walks the same list and turns down
 * a record in which a listed int or float is negative, reporting it under the name given in
 * Fields.
 */
#pragma once

#include <string_view>

namespace vantorq {

/// The tuning of the rewarded-video offers and the timed events. Times are seconds unless a name says otherwise.
struct DebugRV_Parameters {
    static constexpr std::string_view kClassName = "DebugRV_Parameters";

    // The money offers; their amounts are in incomes.
    int rvSoft_appearLevel = 0;
    int rvSoft_appearBelowIncome = 0;
    int rvSoft_incomeXreward = 0;
    int rvSoft_triggerCooldown = 0;
    int rvSoft_screenDuration = 0;
    float rvSoft_delay = 0;
    bool rvSoft_enableOnButton = false;
    int rvSoft_modTriggerCooldown = 0;

    int rvRewardMP_appearLevel = 0;
    float rvRewardMP_rewardMultiplier = 0;

    int rvFirstUnlock_appearLevel = 0;

    int rvBonusMod_appearLevel = 0;
    int rvBonusMod_modBonusLevel = 0;
    // In minutes and fractional, so 0.5 means thirty seconds.
    float rvBonusMod_appearEveryMinutes = 0;

    // Both spin times are whole hours, unlike the seconds used for most times here.
    int rvSpin_freeEveryHours = 0;
    int rvSpin_chanceResetEveryHours = 0;

    int rvBubble_appearLevel = 0;
    int rvBubble_minModLevel = 0;
    int rvBubble_activeLimit = 0;
    float rvBubble_appearDuration = 0;
    /// 0..1.
    float rvBubble_spawnChance = 0;
    /// Kept in the file, but the ad gateway has a fixed cool-down of its own.
    int rvBubble_cooldown = 0;

    int rvFever_appearLevel = 0;
    int rvFever_passiveIncomePercentage = 0;
    int rvFever_duration = 0;

    // Kept in the file; the game shows no interstitials.
    bool inter_isEnabled = false;
    int inter_appearLevel = 0;
    // Although no interstitial is shown, a negative value here or in inter_appearLevel still makes
    // FindFault reject the whole record.
    int inter_cooldown = 0;

    // Compares every member, including those the game merely keeps in the file.
    bool operator==(const DebugRV_Parameters&) const = default;

    // A new member must be added here as well as above, or it takes part in comparison but is
    // missed by whatever walks the list, including the check for negative numbers. Each string is
    // the name a visitor sees, so renaming a member means deciding whether its string may change
    // too. The order settles which of several negative numbers is reported.
    static void Fields(auto&& field) {
        using Self = DebugRV_Parameters;
        field("rvSoft_appearLevel", &Self::rvSoft_appearLevel);
        field("rvSoft_appearBelowIncome", &Self::rvSoft_appearBelowIncome);
        field("rvSoft_incomeXreward", &Self::rvSoft_incomeXreward);
        field("rvSoft_triggerCooldown", &Self::rvSoft_triggerCooldown);
        field("rvSoft_screenDuration", &Self::rvSoft_screenDuration);
        field("rvSoft_delay", &Self::rvSoft_delay);
        field("rvSoft_enableOnButton", &Self::rvSoft_enableOnButton);
        field("rvSoft_modTriggerCooldown", &Self::rvSoft_modTriggerCooldown);
        field("rvRewardMP_appearLevel", &Self::rvRewardMP_appearLevel);
        field("rvRewardMP_rewardMultiplier", &Self::rvRewardMP_rewardMultiplier);
        field("rvFirstUnlock_appearLevel", &Self::rvFirstUnlock_appearLevel);
        field("rvBonusMod_appearLevel", &Self::rvBonusMod_appearLevel);
        field("rvBonusMod_modBonusLevel", &Self::rvBonusMod_modBonusLevel);
        field("rvBonusMod_appearEveryMinutes", &Self::rvBonusMod_appearEveryMinutes);
        field("rvSpin_freeEveryHours", &Self::rvSpin_freeEveryHours);
        field("rvSpin_chanceResetEveryHours", &Self::rvSpin_chanceResetEveryHours);
        field("rvBubble_appearLevel", &Self::rvBubble_appearLevel);
        field("rvBubble_minModLevel", &Self::rvBubble_minModLevel);
        field("rvBubble_activeLimit", &Self::rvBubble_activeLimit);
        field("rvBubble_appearDuration", &Self::rvBubble_appearDuration);
        field("rvBubble_spawnChance", &Self::rvBubble_spawnChance);
        field("rvBubble_cooldown", &Self::rvBubble_cooldown);
        field("rvFever_appearLevel", &Self::rvFever_appearLevel);
        field("rvFever_passiveIncomePercentage", &Self::rvFever_passiveIncomePercentage);
        field("rvFever_duration", &Self::rvFever_duration);
        field("inter_isEnabled", &Self::inter_isEnabled);
        field("inter_appearLevel", &Self::inter_appearLevel);
        field("inter_cooldown", &Self::inter_cooldown);
    }
};

}  // namespace vantorq
