#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// Holds the pickups' templates.
class CollectibleManager : public Component {
public:
    static inline Ref<CollectibleManager> instance;

    Template collectibleNOS;
    Template collectibleShield;
    Template collectibleRocket;
    /// Holds the pickups that belong to no road piece.
    Ref<Node> collectibleParent;

    void DestroyAll();
    /// Puts a pickup `dist` units along the race spline, anywhere across the road.
    void SpawnBooster(Node& booster, float dist);

private:
    void Awake() override;
};

}  // namespace vantorq
