#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "frame/shared/PurchaseState.h"

namespace vantorq {

class Button;
class Image;
class Label;
class PurchasableItem;

/// The button of a shop entry, which buys or equips its car. Its node also carries its Image.
class PurchasableItemButton : public Component {
public:
    Ref<Button> button;
    Ref<Label> buttonText, costText;
    Ref<Image> lockIcon;
    /// The share of the button's width that the price takes from the caption.
    float priceShare = 0.5f;

    void SetUp(PurchasableItem& item);
    void UpdateButton(PurchaseState state, int cost);
    void UpdateButtonAffordability(bool canAfford);

private:
    void ChangeButtonImage(Color face);
    /// The caption takes this share of the width, from the left.
    void SetTextAlignment(float share);
};

}  // namespace vantorq
