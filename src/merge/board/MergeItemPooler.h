#pragma once

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "frame/shared/MergeType.h"

namespace vantorq {

class MergeItem;

/// The template of one kind of part at one level.
struct MergePrefab {
    Template itemObject;
    MergeType itemType = MergeType::None;
    int itemLevel = 0;
    /// Stands in for the template's own node: the parts that are made from now on begin with its local pose.
    Ref<Node> pose{};

    void SetParent(Node* parent) { Pose().SetParent(parent); }
    void SetRotation(Quat rotation) { Pose().SetRotation(rotation); }
    void SetPosition(Vec3 position) { Pose().SetPosition(position); }
    void SetLocalPosition(Vec3 position) { Pose().SetLocalPosition(position); }
    void SetLocalScale(Vec3 scale) { Pose().SetScale(scale); }
    Node& Pose();
};

/// Hands out part objects and takes them back, so that playing the board seldom makes a new one.
class MergeItemPooler : public Component {
public:
    static inline Ref<MergeItemPooler> instance;

    std::vector<MergePrefab> mergeItemPrefabs;
    /// The kinds whose fitted levels are saved.
    std::vector<MergeType> savedMergeItems;
    /// The kinds dealt on this level.
    std::vector<MergeType> usedMergeItems;

    /// An active part that is in no slot yet; null when that kind has no template at that level.
    MergeItem* GetMergeItem(MergeType itemType, int level);
    /// Whether GetMergeItem would hand out a part, for a caller that must know before it changes anything.
    bool CanMake(MergeType itemType, int level) const;
    /// Takes a part back. Only such a part is idle: one that is merely hidden still belongs to its slot.
    void Release(MergeItem& item);
    /// Destroys the idle parts.
    void RemoveDeActiveMods();
    Node& PoolParent() const { return *poolParent_; }

    MergeType GetRandomMergeType() const;
    /// Drawn among the kinds that can be bought.
    MergeType GetMergeType() const;
    std::vector<MergeType> GetAvailableMergeTypes() const;

private:
    void Awake() override;
    MergeItem* CreateMergeItem(MergeType itemType, int level);
    const MergePrefab* FindTemplate(MergeType itemType, int level) const;
    void SayNoTemplate(MergeType itemType, int level) const;

    Ref<Node> poolParent_;
    std::map<std::pair<MergeType, int>, std::vector<Ref<MergeItem>>> idle_;
    mutable std::set<std::pair<MergeType, int>> missingTemplatesSaid_;
};

}  // namespace vantorq
