/*
 * Paints the buy button for a purchase state and passes its clicks to GarageManager. UpdateButton
 * gives a locked car the face of one that can be afforded, so UpdateButtonAffordability must
 * follow it to settle the face and the price colour. Both need a live ShopManager, which
 * PurchasableItem checks before calling.
 */
#include "meta/shop/PurchasableItemButton.h"

#include <fmt/core.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "frame/data/CarData.h"
#include "meta/shop/GarageManager.h"
#include "meta/shop/PurchasableItem.h"
#include "meta/shop/ShopManager.h"

namespace vantorq {

void PurchasableItemButton::SetUp(PurchasableItem& item) {
    node().SetName(fmt::format("get-car-{}", item.Car().level));
    // The handler keeps a reference to the entry, so it must not outlive it.
    button->onClick.Add(item, [&item] { GarageManager::instance->OnClickItemButton(item); });
}

void PurchasableItemButton::UpdateButton(PurchaseState state, int cost) {
    const bool locked = state == PurchaseState::Locked;
    const bool owned = state == PurchaseState::Owned;
    const ShopManager& shop = *ShopManager::instance;
    ChangeButtonImage(owned ? shop.ownedButton : shop.availableButton);
    button->interactable = !owned;
    costText->SetText(std::to_string(cost));
    costText->node().SetActive(locked);
    lockIcon->node().SetActive(locked);

    buttonText->SetText(locked ? "BUY" : owned ? "OWNED" : "EQUIP");
    // With the default price share of 0.5 the caption of a locked car ends at the middle; without
    // a price it gets the full width.
    SetTextAlignment(locked ? 1 - priceShare : 1);
}

void PurchasableItemButton::UpdateButtonAffordability(bool canAfford) {
    const ShopManager& shop = *ShopManager::instance;
    ChangeButtonImage(canAfford ? shop.availableButton : shop.unavailableButton);
    costText->color = canAfford ? shop.greenColor : shop.greyColor;
}

void PurchasableItemButton::ChangeButtonImage(Color face) {
    node().Get<Image>()->color = face;
}

void PurchasableItemButton::SetTextAlignment(float share) {
    Placement caption = buttonText->rect().GetPlacement();
    caption.anchorMax.x = share;
    buttonText->rect().Place(caption);
}

}  // namespace vantorq
