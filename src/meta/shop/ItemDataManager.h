#pragma once

#include "engine/scene/Component.h"
#include "frame/store/PreferenceManager.h"

namespace vantorq {

/// Holds the part catalogue for the car shop.
class ItemDataManager : public Component {
public:
    /// Levels to a kind of part.
    int maxModLength = 24;
    PreferenceManager::ItemDataDict allItemDataDict;

    /// Reading the catalogue also gives a new player its default entries.
    static PreferenceManager::ItemDataDict LoadAllItemData(int maxModLength) {
        return PreferenceManager::GetAllItemDataDict(maxModLength);
    }

    void Init() { allItemDataDict = LoadAllItemData(maxModLength); }
};

}  // namespace vantorq
