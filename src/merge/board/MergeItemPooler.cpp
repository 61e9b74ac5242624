/*
 * Keeps put-away parts in stacks keyed by kind and level, so a part is reused before a template is
 * copied. GetMergeItem takes from the stack or builds a part, and Release resets a part and pushes
 * it back. CanMake follows the same two sources, stack first and template second, so its answer
 * matches what GetMergeItem would do. A kind and level with neither yields null and is logged.
 */
#include "merge/board/MergeItemPooler.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "frame/flow/Main.h"
#include "merge/board/MergeItem.h"
#include "merge/car/TransformData.h"
#include "merge/hud/ModButtonsManager.h"
#include "merge/hud/ModPurchaseButton.h"
#include "merge/visuals/Outlines.h"

namespace vantorq {

Node& MergePrefab::Pose() {
    if (!pose) pose = Node::Create("Template Pose");
    return *pose;
}

void MergeItemPooler::Awake() {
    instance = this;
    usedMergeItems = Main::GetMergeItems();
    poolParent_ = Node::Create("Pool Parent");
    poolParent_->SetActive(true);
}

MergeItem* MergeItemPooler::GetMergeItem(MergeType itemType, int level) {
    // The lookup adds an empty stack for a pair not seen before. CanMake uses find instead,
    // because it must leave the map as it is.
    std::vector<Ref<MergeItem>>& idle = idle_[{itemType, level}];
    MergeItem* item = idle.empty() ? CreateMergeItem(itemType, level) : idle.back().Get();
    if (!item) return nullptr;
    if (!idle.empty()) idle.pop_back();
    item->node().SetActive(true);
    return item;
}

bool MergeItemPooler::CanMake(MergeType itemType, int level) const {
    const auto idle = idle_.find({itemType, level});
    if ((idle != idle_.end() && !idle->second.empty()) || FindTemplate(itemType, level)) return true;
    SayNoTemplate(itemType, level);
    return false;
}

const MergePrefab* MergeItemPooler::FindTemplate(MergeType itemType, int level) const {
    const auto prefab = std::ranges::find_if(mergeItemPrefabs, [&](const MergePrefab& entry) {
        return entry.itemType == itemType && entry.itemLevel == level;
    });
    return prefab == mergeItemPrefabs.end() ? nullptr : &*prefab;
}

// Callers ask again every frame while they wait for such a part, so one line each is enough.
void MergeItemPooler::SayNoTemplate(MergeType itemType, int level) const {
    // emplace reports false for a pair already in the set, so a pair is logged once in the life of
    // this pooler.
    if (!missingTemplatesSaid_.emplace(itemType, level).second) return;
    Log::Info("---- NO TEMPLATE FOR {} OF LEVEL {}, SO NO PART IS MADE ----", EnumName(itemType), level);
}

// Parts are made when first asked for: a level uses a handful of the two hundred templates.
MergeItem* MergeItemPooler::CreateMergeItem(MergeType itemType, int level) {
    const MergePrefab* prefab = FindTemplate(itemType, level);
    if (!prefab) {
        SayNoTemplate(itemType, level);
        return nullptr;
    }
    Node& object = prefab->itemObject();
    object.SetParentKeepingLocalPose(poolParent_);
    // The pose goes on after the parenting, as it is local to the pool parent. Without one the
    // part keeps the pose of its template.
    if (prefab->pose) TransformData::Of(*prefab->pose).ApplyTransform(object);
    auto& item = object.Add<MergeItem>();
    item.Init(itemType, level);
    return &item;
}

void MergeItemPooler::Release(MergeItem& item) {
    item.isRewardMod = item.isLockMod = false;
    item.node().SetActive(false);
    item.SetParent(poolParent_);
    item.StopMoving();
    item.node().SetLocalRotation(kNoRotation);
    item.SetNew(false);
    Outlines::Set(item.node(), Outlines::kNone);
    // The part is filed under the kind and level it carries now. Release it once per hand-out: a
    // second entry would give the same object to two callers.
    idle_[{item.itemType, item.level}].emplace_back(item);
}

void MergeItemPooler::RemoveDeActiveMods() {
    for (const auto& [key, items] : idle_) {
        for (const auto& item : items) item->node().Destroy();
    }
    // The stacks must go with the parts, or GetMergeItem would hand out destroyed ones.
    idle_.clear();
}

MergeType MergeItemPooler::GetRandomMergeType() const {
    return Random::Pick(usedMergeItems);
}

MergeType MergeItemPooler::GetMergeType() const {
    std::vector<MergeType> unlocked;
    for (const auto& button : ModButtonsManager::instance->modButtons) {
        if (button->isUnlocked) unlocked.push_back(button->type);
    }
    // With no button unlocked the answer is None, so callers must expect it.
    return unlocked.empty() ? MergeType::None : Random::Pick(unlocked);
}

std::vector<MergeType> MergeItemPooler::GetAvailableMergeTypes() const {
    std::vector<MergeType> types;
    for (const MergePrefab& prefab : mergeItemPrefabs) {
        // Each kind is listed once, in the order of its first template.
        if (std::ranges::find(types, prefab.itemType) == types.end()) types.push_back(prefab.itemType);
    }
    return types;
}

}  // namespace vantorq
