#pragma once

#include <array>

#include "frame/shared/MergeType.h"
#include "frame/shared/SkillType.h"

namespace vantorq {

/// The kinds of part that go on a car, in the order of the buy bar.
inline constexpr std::array kPartKinds{MergeType::Exhaust, MergeType::Engine, MergeType::Tires, MergeType::Spoilers};

/// The skill that lets the player take a part of that kind off the car.
constexpr SkillType UnequipSkill(MergeType type) {
    switch (type) {
        case MergeType::Exhaust: return SkillType::Unequippable_Exhaust;
        case MergeType::Engine: return SkillType::Unequippable_Engine;
        case MergeType::Spoilers: return SkillType::Unequippable_Spoiler;
        default: return SkillType::Unequippable_Wheel;
    }
}

/// Whether the player owns that skill.
bool CanUnequip(MergeType type);
/// Tires are from the start.
bool IsPartUnlocked(MergeType type);

}  // namespace vantorq
