#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "frame/shared/Tier.h"

namespace vantorq {

class PurchasableItem;
struct CarData;

/// Where the entries of one tier go.
struct CategoryParent {
    Tier tier = Tier::Common;
    Ref<Node> parent;

    /// Makes a parent without a Layout tall enough for its entries, with room to scroll past the last.
    void SetSize(float elementCount, float elementHeight) const;
};

/// The shop's entries, one for each car on sale.
class PurchasableItemManager : public Component {
public:
    Template purchasablePrefab;
    std::vector<CategoryParent> listParents;

    void InitializePurchasables();
    /// Shows the entries as the save has them.
    void UpdateAllPurchasables(int gems);
    /// Of the owned cars, only the one on display reads as owned; the others offer to be equipped.
    void UpdatePurchaseStates(const CarData& displayed);
    void UpdateHighlightFrames(const CarData& displayed);
    /// The second entry: the first car for sale, since a player begins with the first common car. Null with fewer.
    PurchasableItem* GetFirstPurchasable() const;

private:
    std::vector<Ref<PurchasableItem>> purchasableItems_;
};

}  // namespace vantorq
