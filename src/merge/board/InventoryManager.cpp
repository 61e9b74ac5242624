/*
 * Passes changes in unlocking, visibility, dragging and touch on to the car's slots, chosen by
 * kind or all together. It keeps no state besides the list; the results live in the slots, and
 * UnlockControl recomputes some of them from saved progress.
 */
#include "merge/board/InventoryManager.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "frame/store/PreferenceManager.h"
#include "merge/board/InventorySlot.h"
#include "merge/board/MergeBoardSlot.h"

namespace vantorq {

void InventoryManager::Awake() {
    if (!instance) instance = this;
}

MergeBoardSlot* InventoryManager::GetSlot(MergeType type) const {
    const auto match = std::ranges::find(slots, type, [](const auto& slot) { return slot->type; });
    return match == slots.end() ? nullptr : &(*match)->Slot();
}

void InventoryManager::SlotsUnlockUpdate() {
    for (const auto& slot : slots) slot->UnlockControl();
}

void InventoryManager::SetVisibility(bool visible, MergeType type) {
    for (const auto& slot : slots) {
        const bool meant = type == MergeType::None || type == slot->type;
        if (meant && PreferenceManager::GetModUnlock(slot->type)) slot->node().SetActive(visible);
        // Also refreshes active slots of other kinds. A slot just hidden must be skipped, because
        // UnlockControl would switch an unlocked one on again.
        if (slot->node().IsActive()) slot->UnlockControl();
    }
}

void InventoryManager::SetColliderEnabled(MergeType type, bool active, bool allIn) {
    // None without `allIn` names no slot. MergeController passes None with `allIn` set to reach
    // them all.
    if (!allIn && type == MergeType::None) return Log::Info("-_-");
    for (const auto& slot : slots) {
        if (!allIn && slot->type != type) continue;
        for (Collider* collider : slot->node().GetAllInChildren<Collider>()) collider->SetEnabled(active);
    }
}

void InventoryManager::SetAllow(MergeType type, bool active, bool allIn) {
    for (const auto& slot : slots) {
        // Lasts until the next UnlockControl, which sets `allowDrag` from the skill again.
        if (allIn || slot->type == type) slot->Slot().allowDrag = active;
    }
}

void InventoryManager::ReadyToMergeControl() {
    for (const auto& slot : slots) slot->Slot().ReadyToMergeControl();
}

void InventoryManager::SetTouchable() {
    for (const auto& slot : slots) {
        // Only a collider on the slot's own node goes, not those below it.
        if (auto* collider = slot->node().Get<Collider>()) collider->Destroy();
    }
}

}  // namespace vantorq
