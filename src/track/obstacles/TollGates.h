#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// Two barrier arms that rise when the player's car comes near.
class TollGates : public Component {
public:
    Ref<Node> left;
    Ref<Node> right;

private:
    void Start() override;
    void Update() override { DistanceController(); }

    void DistanceController();

    Ref<Node> player_;
};

}  // namespace vantorq
