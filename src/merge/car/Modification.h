#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace vantorq {

class Node;

/// One part at one level, as it is seen on a car: the nodes that make up its model.
struct Modification {
    std::vector<Ref<Node>> mods;

    bool IsActive() const;
    void SetActive(bool activate) const;
    Vec3 GetScale() const;
    void SetScale(float scale) const;
};

}  // namespace vantorq
