#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "frame/shared/MergeType.h"
#include "screens/hints/ObjectiveArea.h"

namespace vantorq {

/// Prints hint banners from a pool. A print without a duration stays until the caller disables the banner it gets.
class ObjectiveManager : public Component {
public:
    static inline Ref<ObjectiveManager> instance;

    Color color_equip, color_merge;
    Template areaPrefab;
    std::vector<ZonePosition> zonePositions;

    Ref<ObjectiveArea> PrintFeverObjective(UIZone zone, float delay);
    Ref<ObjectiveArea> PrintPurchaseObjective(MergeType mergeType, UIZone zone, float delay);
    Ref<ObjectiveArea> PrintMergeObjective(MergeType mergeType, int reqCount, UIZone zone, float delay);
    /// Names the best part on the board; shows nothing when the board is empty.
    Ref<ObjectiveArea> PrintEquipObjective(UIZone zone, float delay);
    /// Names a part of that kind and level, wherever it is.
    Ref<ObjectiveArea> PrintEquipObjective(MergeType mergeType, int level, UIZone zone, float delay);
    Ref<ObjectiveArea> PrintNosMerge(UIZone zone);
    Ref<ObjectiveArea> PrintNosMergeIntro(UIZone zone);
    Ref<ObjectiveArea> PrintCustom(UIZone zone, std::string message, float duration);
    Ref<ObjectiveArea> PrintCantEquip(UIZone zone, int ownedLevel, int triedToEquipLevel, float duration);
    void PrintRaceTip(UIZone zone, float duration);
    /// Replaces its predecessor.
    Ref<ObjectiveArea> PrintNotEnoughSlot(UIZone zone);

    void DisableAllObjectives();
    /// Asks for the merge that the coming race needs, then for fitting it.
    void InitOnboardingObjectives(UIZone zone);

    const ZonePosition* GetZone(UIZone zone) const;
    /// The banner in use with that ID.
    ObjectiveArea* GetArea(int id) const;
    static std::string GetMergeItemName(MergeType type);
    static std::string GetHexFromColor(Color color);

private:
    void Awake() override;

    ObjectiveArea& GetAvailableArea();
    ObjectiveArea& GenerateAvailableArea();
    ObjectiveArea& Print(UIZone zone, std::string message, float delay, int id = 0);
    ObjectiveArea& DisableAfter(float duration, ObjectiveArea& banner);
    Routine MergeOnboardingHelper();

    std::vector<Ref<ObjectiveArea>> areas_;
};

}  // namespace vantorq
