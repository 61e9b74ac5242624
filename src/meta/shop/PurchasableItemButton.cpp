#include "meta/shop/PurchasableItemButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/shop/ShopManager.h"

namespace vantorq {

void PurchasableItemButton::UpdateButton(PurchaseState state, int cost) {
    const bool locked = state == PurchaseState::Locked;
    const bool owned = state == PurchaseState::Owned;
    const ShopManager& shop = *ShopManager::instance;
    node().Get<Image>()->color = owned ? shop.ownedButton : shop.availableButton;
    button->interactable = !owned;
    costText->SetText(std::to_string(cost));
    costText->node().SetActive(locked);
    lockIcon->node().SetActive(locked);

    buttonText->SetText(locked ? "BUY" : owned ? "OWNED" : "EQUIP");
    Placement caption = buttonText->rect().GetPlacement();
    caption.anchorMax.x = locked ? 1 - priceShare : 1;
    buttonText->rect().Place(caption);
}

void PurchasableItemButton::UpdateButtonAffordability(bool canAfford) {
    const ShopManager& shop = *ShopManager::instance;
    node().Get<Image>()->color = canAfford ? shop.availableButton : shop.unavailableButton;
    costText->color = canAfford ? shop.greenColor : shop.greyColor;
}

}  // namespace vantorq
