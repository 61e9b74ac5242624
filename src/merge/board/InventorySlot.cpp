/*
 * Fits one car slot to the saved progress: whether it is there, whether its part can be dragged
 * off and how it looks. The part itself is held by the MergeBoardSlot on the same node. Start
 * applies the unlock state first, as SlotControl may then override the scale, and only the tire
 * slot deals itself a part.
 */
#include "merge/board/InventorySlot.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "frame/store/PreferenceManager.h"
#include "merge/MergeController.h"
#include "merge/PartKinds.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeBoardSlot.h"
#include "merge/board/MergeItem.h"
#include "merge/visuals/Outlines.h"
#include "track/road/ChunkGenerator.h"

namespace vantorq {
namespace {

constexpr Vec3 kLiftedTilt{-20, 0, 0};
constexpr float kLiftedScale = 0.75f;

}  // namespace

void InventorySlot::Start() {
    UnlockControl();
    IconController();
    if (type == MergeType::Tires) SlotControl();
}

MergeBoardSlot& InventorySlot::Slot() const {
    return *node().Get<MergeBoardSlot>();
}

void InventorySlot::UnlockControl() {
    const bool isUnlocked = IsPartUnlocked(type);
    // An unlocked kind without its skill stays active but at scale 0 and cannot be dragged; with
    // the skill it is shown in full.
    Slot().allowDrag = CanUnequip(type);
    node().SetActive(isUnlocked);
    Visibility(isUnlocked && Slot().allowDrag);
}

void InventorySlot::IconController() {
    const bool empty = Slot().IsAvailable();
    icon->SetActive(empty);
    renderer->material() = empty ? defaultMaterial : activeMaterial;
}

void InventorySlot::SlotControl() {
    if (PreferenceManager::GetFakeLevel() == 1) node().SetScale(0);

    // A saved level outside the range is pulled in, so 50 becomes 48 and -1 becomes 0, which means
    // metal wheels and no part.
    const int level = std::clamp(PreferenceManager::GetCarModLevel(type), 0, MergeController::maxMergeLevel);
    ChunkGenerator::instance->metalWheelsActive = level == 0;
    if (level == 0) Log::Info("LEVEL 0 ");
    // No race starts with this slot empty, so tires that were never dropped on the car, as the first ones, are dealt.
    MergeBoardSlot& slot = Slot();
    if (slot.IsFree() && level != 0 && !MergeBoard::instance->SpawnMergeItem(slot, type, level)) {
        slot.KeepPart(type, level);
    }
}

void InventorySlot::Visibility(bool active) {
    visibility = active;
    node().SetScale(active ? defaultScale : Vec3(0));
}

// Gives a part lifted off the car its dragging tilt and size. Lift calls it while the slot still
// holds the part; with an empty slot nothing happens.
void InventorySlot::ResetTransformProps() {
    if (Slot().IsAvailable()) return;
    Node& part = Slot().assignedMergeItem->node();
    part.SetEuler(kLiftedTilt);
    part.SetScale(kLiftedScale);
    Outlines::Set(part, Outlines::kNone);
}

}  // namespace vantorq
