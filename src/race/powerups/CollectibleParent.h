#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// A pickup slot on the road. On waking it keeps one of its active children, at random, and destroys the rest.
class CollectibleParent : public Component {
private:
    void Awake() override;
};

}  // namespace vantorq
