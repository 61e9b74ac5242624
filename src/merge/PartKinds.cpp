/*
 * Both checks ask PreferenceManager on each call; tires skip the unlock lookup, so no stored value
 * locks them.
 */
#include "merge/PartKinds.h"

#include "frame/store/PreferenceManager.h"

namespace vantorq {

bool CanUnequip(MergeType type) {
    return PreferenceManager::GetPlayerCarSkillLockState(UnequipSkill(type)) == PurchaseState::Owned;
}

bool IsPartUnlocked(MergeType type) {
    return type == MergeType::Tires || PreferenceManager::GetModUnlock(type);
}

}  // namespace vantorq
