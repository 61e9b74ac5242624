#include "meta/shop/PurchasableItem.h"

#include <fmt/core.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/data/CarData.h"
#include "meta/shop/GarageManager.h"
#include "meta/shop/PurchasableItemButton.h"
#include "meta/shop/ShopManager.h"

namespace vantorq {

void PurchasableItem::Init(const CarData& car) {
    carData_ = &car;
    icon->sprite = car.image;
    itemText->SetText(car.name);
    stat->SetText(fmt::format("LEVEL {}", car.level));

    node().SetName(fmt::format("car-{}", car.level));
    node().Get<Button>()->onClick.Add(*this, [this] { GarageManager::instance->OnClickItemPreview(*this); });
    button->node().SetName(fmt::format("get-car-{}", car.level));
    button->button->onClick.Add(*this, [this] { GarageManager::instance->OnClickItemButton(*this); });
}

void PurchasableItem::UpdatePurchaseState(PurchaseState state) {
    purchaseState_ = state;
    const bool locked = state == PurchaseState::Locked;
    icon->color = kWhite.Shaded(locked ? 0.5f : 1);
    stat->color = locked ? ShopManager::instance->greyColor : ShopManager::instance->greenColor;
    button->UpdateButton(state, carData_->cost);
}

void PurchasableItem::UpdateAffordability(bool canAfford) {
    if (purchaseState_ == PurchaseState::Locked) button->UpdateButtonAffordability(canAfford);
}

}  // namespace vantorq
