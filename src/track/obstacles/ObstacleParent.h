#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// Destroys all of a node's children but one, drawn from those that are switched on.
void KeepOneRandomChild(Node& parent);

/// A group of alternatives, of which one is kept on waking.
class ObstacleParent : public Component {
private:
    void Awake() override { KeepOneRandomChild(node()); }
};

}  // namespace vantorq
