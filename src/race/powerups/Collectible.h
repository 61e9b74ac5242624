#pragma once

#include "engine/scene/Component.h"
#include "frame/shared/CollectibleType.h"

namespace vantorq {

class EngineController;

/// A pickup. Its node is tagged "Collectible" and carries a trigger; its first child is its model.
class Collectible : public Component {
public:
    CollectibleType type = CollectibleType::None;

    void Collect(Collider& collectibleCollider, EngineController& controller);
    /// Gives the pickup's power.
    void FinalizeCollect(EngineController& controller);

private:
    Node* ExtractMesh();
    Routine CollectLerp(Ref<EngineController> controller);
};

}  // namespace vantorq
