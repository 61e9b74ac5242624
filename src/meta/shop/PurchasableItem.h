#pragma once

#include "engine/scene/Component.h"
#include "frame/shared/PurchaseState.h"

namespace vantorq {

class Image;
class Label;
class PurchasableItemButton;
struct CarData;

/// One car in the shop's list. Its node also carries the Button that previews the car.
class PurchasableItem : public Component {
public:
    Ref<Image> icon;
    /// The car's name, and its level.
    Ref<Label> itemText, stat;
    Ref<PurchasableItemButton> button;
    Ref<Node> highlightFrame;

    void Init(const CarData& car, PurchaseState state);
    const CarData& Car() const { return *carData_; }

    /// Owned is the owned car on display, Unlocked any other owned car.
    PurchaseState State() const { return purchaseState_; }
    void UpdatePurchaseState(PurchaseState state);
    void UpdateAffordability(bool canAfford);

private:
    void SetUp();
    void SetUpButton();

    const CarData* carData_ = nullptr;
    PurchaseState purchaseState_ = PurchaseState::Locked;
};

}  // namespace vantorq
