/*
 * Copies placements from nodes into plain data and back again, and reaches the four wheels by
 * index.
 */
#include "merge/car/TransformData.h"

#include <array>

#include "engine/scene/Node.h"

namespace vantorq {
namespace {

// The position in this table is the wheel's index; left wheels must stay at even positions, as
// IsLeft relies on it.
constexpr std::array kWheels{&TirePositionData::front_wheel_L, &TirePositionData::front_wheel_R,
                             &TirePositionData::rear_wheel_L, &TirePositionData::rear_wheel_R};

}  // namespace

TransformData TransformData::Of(const Node& node) {
    return {node.LocalPosition(), node.LocalEuler(), node.Scale()};
}

void TransformData::ApplyTransform(Node& node) const {
    node.SetLocalPosition(localPosition);
    node.SetLocalEuler(localEuler);
    node.SetScale(localScale);
}

void ApplyPlacements(std::span<const TransformData> placements, std::span<const Ref<Node>> nodes) {
    // The shorter list sets the end: three placements for two nodes place two.
    for (size_t i = 0; i < std::min(placements.size(), nodes.size()); ++i) {
        if (nodes[i]) placements[i].ApplyTransform(*nodes[i]);
    }
}

TirePositionData TirePositionData::Of(std::span<const Ref<Node>> tires) {
    TirePositionData data;
    // Fewer than four tires leave the other entries zero, scale included; a fifth makes the index
    // operator throw.
    for (int i = 0; i < std::ssize(tires); ++i) data[i] = TransformData::Of(*tires[i]);
    return data;
}

TransformData& TirePositionData::operator[](int index) {
    return this->*kWheels.at(index);
}

const TransformData& TirePositionData::operator[](int index) const {
    return this->*kWheels.at(index);
}

}  // namespace vantorq
