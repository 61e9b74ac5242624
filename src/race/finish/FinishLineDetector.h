#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// The trigger across the finish line. Its up axis points back along the road.
class FinishLineDetector : public Component {
public:
    static inline Ref<FinishLineDetector> instance;

    /// Shown when the player crosses.
    Ref<Node> fx;

    /// Moves the line onto the road's finish piece, 50 units past its origin.
    static void UpdatePos();
    static Vec3 Position() { return instance->node().Position(); }
    /// Ends the race for the player.
    void FinishPlayer(Vec3 forward);

private:
    void Awake() override { instance = this; }
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vantorq
