/*
 * Creates the shop's entries and keeps their states and frames in step with the save or with the
 * car on display. Entries are grouped in the order of listParents and follow the catalogue within
 * a group, and GetFirstPurchasable depends on that order. Cars are compared by address, so callers
 * must pass the catalogue's own objects.
 */
#include "meta/shop/PurchasableItemManager.h"

#include "engine/ui/UiRect.h"
#include "frame/data/Data.h"
#include "meta/shop/PurchasableItem.h"

namespace vantorq {

void CategoryParent::SetSize(float elementCount, float elementHeight) const {
    constexpr float kSpareHeight = 1300;
    UiRect& rect = UiRect::Of(*parent);
    // Ten entries of height 200 give 10 * 200 + 1300 = 3300; the width is kept.
    rect.SetSize({rect.Size().x, elementCount * elementHeight + kSpareHeight});
}

void PurchasableItemManager::InitializePurchasables() {
    purchasableItems_.clear();
    for (const CategoryParent& category : listParents) {
        for (const CarData& car : Data::allCarData) {
            if (car.tier != category.tier) continue;
            purchasableItems_.emplace_back(Instantiate(purchasablePrefab, category.parent).Get<PurchasableItem>());
            purchasableItems_.back()->Init(car, Data::playerData.GetCarPurchaseState(car.level));
        }
    }
}

void PurchasableItemManager::UpdateAllPurchasables(int gems) {
    for (PurchasableItem* item : purchasableItems_) {
        item->UpdatePurchaseState(Data::playerData.GetCarPurchaseState(item->Car().level));
        item->UpdateAffordability(gems >= item->Car().cost);
    }
}

void PurchasableItemManager::UpdatePurchaseStates(const CarData& displayed) {
    for (PurchasableItem* item : purchasableItems_) {
        // Skipping locked cars keeps a preview from turning one into an owned car. While one is
        // previewed, every owned car becomes Unlocked, so the active car can be clicked to bring
        // it back.
        if (item->State() == PurchaseState::Locked) continue;
        item->UpdatePurchaseState(&item->Car() == &displayed ? PurchaseState::Owned : PurchaseState::Unlocked);
    }
}

void PurchasableItemManager::UpdateHighlightFrames(const CarData& displayed) {
    for (PurchasableItem* item : purchasableItems_) item->highlightFrame->SetActive(&item->Car() == &displayed);
}

PurchasableItem* PurchasableItemManager::GetFirstPurchasable() const {
    constexpr size_t kFirstForSale = 1;
    return purchasableItems_.size() > kFirstForSale ? purchasableItems_[kFirstForSale].Get() : nullptr;
}

}  // namespace vantorq
