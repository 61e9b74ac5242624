#pragma once

namespace vantorq {

/// The kind of a reward. Save files hold the members' values.
enum class RewardType {
    None,
    Mod_Tire,
    Mod_Exhaust,
    Mod_Engine,
    Mod_Spoiler,
    Car,
    Spin,
    Feature,
    Currency_Money,
    Currency_Gem,
    Currency_NOS,
    Shop,
    DragIntro,
    Drift,
    Currency_Mod,
    Currency_SkillPoint
};

}  // namespace vantorq
