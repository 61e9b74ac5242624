#pragma once

#include <algorithm>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "frame/shared/MergeType.h"
#include "frame/shared/RewardType.h"

namespace vantorq {

class Node;

/// Small tools that the whole game uses.
namespace Helper {

// Searches below a node: depth-first, in sibling order, active or not.
Node* FindChild(const Node& node, std::string_view name);
Node* FindChildWithTag(const Node& node, std::string_view tag);
/// Does not look below a match.
std::vector<Node*> FindChildrenWithTag(const Node& node, std::string_view tag);
std::vector<Node*> GetAllChildren(const Node& node);
/// Direct children that are active in the hierarchy.
int GetActiveChildCount(const Node& node);
/// Clears the local position, rotation and scale.
Node& Reset(Node& node);

/// Channels 0..255.
Color CreateColor(int r, int g, int b, float alpha);
/// An `alpha` below 1 replaces the text's own. Text that is no colour gives clear black.
Color CreateColor(std::string_view hex, float alpha);
Color GetAverage(std::span<const Color> colors);
Color SetTransparency(Color color, float value, float maxTransparency);
Color SetTransparency(Color color, float value);

/// None for whatever has no counterpart.
MergeType ToMergeType(RewardType reward);
RewardType ToRewardType(MergeType type);

/// Throws std::invalid_argument for a text that names no member. For a text out of a file, use EnumFromName.
template <class Enum>
Enum ParseEnum(std::string_view name) {
    if (const std::optional<Enum> member = EnumFromName<Enum>(name)) return *member;
    throw std::invalid_argument("no member is named " + std::string(name));
}

inline int InverseBinary(int a) {
    return std::abs(a - 1);
}
/// Stops at the ends of int rather than wrapping.
int SaturatingAdd(int a, int b);
int SaturatingMultiply(int a, int b);

/// The short text of an amount: "999", "1.2k", "3m".
std::string KFormat(int number);
std::string KFormat(float number);

template <class T>
std::vector<T>& Add(std::vector<T>& list, const std::vector<T>& listToAdd) {
    list.insert(list.end(), listToAdd.begin(), listToAdd.end());
    return list;
}

/// Whether `list` holds all of `wanted`; false when nothing is wanted.
template <class T>
bool Contains(const std::vector<T>& list, const std::vector<T>& wanted) {
    const auto isHeld = [&](const T& element) { return std::ranges::find(list, element) != list.end(); };
    return !wanted.empty() && std::ranges::all_of(wanted, isHeld);
}

template <class T>
const T* GetElement(const std::vector<T>& list, const T& element) {
    const auto match = std::ranges::find(list, element);
    return match == list.end() ? nullptr : &*match;
}

template <class List>
List& Shuffle(List& list) {
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i + 1 < count; ++i) std::swap(list[i], list[Random::Range(i, count)]);
    return list;
}

}  // namespace Helper
}  // namespace vantorq
