#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "frame/shared/MergeType.h"

namespace vantorq {

/// Runs the car shop scene.
class GarageManager : public Component {
public:
    static inline Ref<GarageManager> instance;

    Ref<Node> continueButton;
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

    Node* GetFirstPurchaseButton() const;
};

}  // namespace vantorq
