#pragma once

namespace vantorq {
inline namespace VantorqSkills {

/// The nodes of the skill tree. Save keys use the members' names.
enum class SkillType {
    NOS,
    Shield,
    Rocket,
    Flight,
    Drift,
    BonusIncomePercentage,
    HardCurrency,
    SoftCurrency,
    Unequippable_Wheel,
    Unequippable_Exhaust,
    Unequippable_Engine,
    Unequippable_Spoiler,
    Police
};

}  // namespace VantorqSkills
}  // namespace vantorq
