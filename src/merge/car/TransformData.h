#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace vantorq {

class Node;

/// How far a body sits behind the origin of its car's build, in whose frame its wheels and parts are placed. To put
/// a wheel under the body itself, add this to its z.
inline constexpr float kBodySetback = 0.256f;

/// One node's placement within its parent.
struct TransformData {
    Vec3 localPosition{0};
    Vec3 localEuler{0};
    Vec3 localScale{0};

    static TransformData Of(const Node& node);
    void ApplyTransform(Node& node) const;
};

/// Places each node that has an entry and still exists.
void ApplyPlacements(std::span<const TransformData> placements, std::span<const Ref<Node>> nodes);

/// The placement of one part model: one entry for each of its nodes.
struct ModTransformData {
    std::string name;
    std::vector<TransformData> mods;
};

/// The placement of the four wheels.
struct TirePositionData {
    static constexpr int kWheelCount = 4;

    TransformData front_wheel_L, front_wheel_R, rear_wheel_L, rear_wheel_R;

    static constexpr bool IsLeft(int index) { return index % 2 == 0; }
    /// From four wheel nodes in index order.
    static TirePositionData Of(std::span<const Ref<Node>> tires);

    /// Front left, front right, rear left, rear right. Any other index throws std::out_of_range.
    TransformData& operator[](int index);
    const TransformData& operator[](int index) const;
};

}  // namespace vantorq
