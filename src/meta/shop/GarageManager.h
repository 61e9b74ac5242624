#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "frame/shared/MergeType.h"

namespace vantorq {

class EngineController;
class ItemDataManager;
class Label;
class PurchasableItem;
class PurchasableItemManager;
class StatsManager;
class UnlockEffect;
struct CarData;

/// Runs the car shop scene. It pays straight from the preference store, as the scene has no DiamondManager.
class GarageManager : public Component {
public:
    static inline Ref<GarageManager> instance;

    Ref<PurchasableItemManager> purchasableManager;
    Ref<ItemDataManager> itemDataManager;
    Ref<StatsManager> statsManager;
    Ref<UnlockEffect> unlockEffect;
    /// The car on display.
    Ref<EngineController> playerController;
    Ref<Label> gemText;
    Ref<Node> continueButton;
    /// Starts from `gem` as it is set here, not from the stored balance.
    bool debugMode = false;

    /// The scene has finished starting.
    bool isReady = false;
    /// The balance as the shop shows and spends it.
    int gem = 0;

    /// The kinds of part that a car carries.
    static std::vector<MergeType> GetMergeTypes() {
        return {MergeType::Tires, MergeType::Exhaust, MergeType::Engine, MergeType::Spoilers};
    }
    /// The level of the first active catalogue item of that kind; 0 when there is none.
    static int GetMergeButtonUpgrade(MergeType mergeType, int maxModLength);
    static int CalculateItemStat(MergeType mergeType, int level);

    /// Buys the entry's car, or equips it if it is owned.
    void OnClickItemButton(PurchasableItem& item);
    /// Shows the entry's car; one that is owned is equipped too.
    void OnClickItemPreview(PurchasableItem& item);
    void OnContinue();
    /// The buy button of the first car for sale; null when the shop lists fewer than two cars.
    Node* GetFirstPurchaseButton() const;

private:
    void Awake() override { instance = this; }
    void Start() override;
    void Buy(PurchasableItem& item);
    void SpendGem(int cost);
    void Display(PurchasableItem& item);
    void SpawnCarBody(PurchasableItem& item);
    void UpdateGem();
    void UpdateCarInfo(const CarData& car);
    Routine SpawnWithDelay(Ref<PurchasableItem> item);
};

}  // namespace vantorq
