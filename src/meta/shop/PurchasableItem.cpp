/*
 * Fills one shop entry from its car and forwards clicks on the entry to GarageManager. The
 * purchase state decides the look, and affordability then repaints the button of a locked entry,
 * so the state has to be applied first. Colours change only while a ShopManager exists.
 */
#include "meta/shop/PurchasableItem.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "frame/data/CarData.h"
#include "meta/shop/GarageManager.h"
#include "meta/shop/PurchasableItemButton.h"
#include "meta/shop/ShopManager.h"

namespace vantorq {

void PurchasableItem::Init(const CarData& car, PurchaseState state) {
    // Only the address is kept, so the catalogue entry must stay in place; PurchasableItemManager
    // also tells cars apart by it.
    carData_ = &car;
    purchaseState_ = state;
    SetUp();
    SetUpButton();
}

void PurchasableItem::SetUp() {
    node().SetName(fmt::format("car-{}", carData_->level));
    icon->sprite = carData_->image;
    itemText->SetText(carData_->name);
    stat->SetText(fmt::format("LEVEL {}", carData_->level));
    UpdatePurchaseState(purchaseState_);
    UpdateAffordability(GarageManager::instance && GarageManager::instance->gem >= carData_->cost);
}

void PurchasableItem::SetUpButton() {
    button->SetUp(*this);
    if (Button* previewButton = node().Get<Button>()) {
        previewButton->onClick.Add(*this, [this] { GarageManager::instance->OnClickItemPreview(*this); });
    } else {
        Log::Info("preview button is null");
    }
    if (!GarageManager::instance) Log::Info("garage instance is null");
}

void PurchasableItem::UpdatePurchaseState(PurchaseState state) {
    // Stored before the early return, so State() is right even without a ShopManager.
    purchaseState_ = state;
    const ShopManager* shop = ShopManager::instance;
    if (!shop) return;
    const bool locked = state == PurchaseState::Locked;
    icon->color = locked ? ShopManager::kDimmed : kWhite;
    stat->color = locked ? shop->greyColor : shop->greenColor;
    button->UpdateButton(state, carData_->cost);
}

void PurchasableItem::UpdateAffordability(bool canAfford) {
    if (ShopManager::instance && purchaseState_ == PurchaseState::Locked) button->UpdateButtonAffordability(canAfford);
}

}  // namespace vantorq
