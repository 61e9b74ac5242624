/*
 * Finds nodes below a node, makes and mixes colours, pairs car parts with their rewards, adds and
 * multiplies without wrapping, and writes amounts as short text. The functions keep no state. The
 * searches by tag recurse, so they go as deep as the node tree. Both KFormat overloads choose a
 * unit and leave the shortening to InUnits or, for large floats, InMillions.
 */
#include "frame/shared/Helper.h"

#include <fmt/core.h>

#include "engine/scene/Node.h"

namespace vantorq::Helper {
namespace {

constexpr int kThousand = 1000;
constexpr int kMillion = 1'000'000;

// Both conversions read this one table, so a new pair needs just a row. No part and no reward may
// appear twice, since the first match wins.
constexpr std::pair<MergeType, RewardType> kPartRewards[] = {{MergeType::Tires, RewardType::Mod_Tire},
                                                             {MergeType::Exhaust, RewardType::Mod_Exhaust},
                                                             {MergeType::Engine, RewardType::Mod_Engine},
                                                             {MergeType::Spoilers, RewardType::Mod_Spoiler}};

/// The quotient to one decimal, ties rounded up, and without a decimal of 0.
std::string InUnits(int64_t number, int64_t unit, char suffix) {
    // Counts tenths of the unit, adding half a unit before the division to round: 1250 in
    // thousands gives (12500 + 500) / 1000 = 13, so "1.3k". In 64 bits the factor of 10 cannot
    // overflow for an int amount.
    const int64_t tenths = (number * 10 + unit / 2) / unit;
    if (tenths % 10 == 0) return fmt::format("{}{}", tenths / 10, suffix);
    return fmt::format("{}.{}{}", tenths / 10, tenths % 10, suffix);
}

// A float is good for seven digits; the rest are shown as zeros.
std::string InMillions(float number) {
    const std::string scientific = fmt::format("{:.6e}", number);
    // The text looks like "1.234568e+07"; without the point it gives the seven digits 1234568.
    const std::string digits = scientific[0] + scientific.substr(2, 6);
    int exponent = std::stoi(scientific.substr(scientific.find('e') + 1));

    constexpr int kWholeMillionsFrom = 12;
    if (exponent >= kWholeMillionsFrom) return digits + std::string(exponent - kWholeMillionsFrom, '0') + 'm';
    // The digits stand for digits * 10^(exponent - 6), so a million is 10^(12 - exponent) of their
    // last place. For 12345680 the exponent is 7 and the divisor 100000, and 1234568 / 100000 is
    // shown as "12.3m".
    int64_t lastDigitsPerMillion = 1;
    for (; exponent < kWholeMillionsFrom; ++exponent) lastDigitsPerMillion *= 10;
    return InUnits(std::stoi(digits), lastDigitsPerMillion, 'm');
}

}  // namespace

Node* FindChild(const Node& node, std::string_view name) {
    return node.Find(name);
}

Node* FindChildWithTag(const Node& node, std::string_view tag) {
    for (Node* child : node.Children()) {
        // A child is tested before its own descendants, so on one branch the upper match wins.
        if (Node* match = child->HasTag(tag) ? child : FindChildWithTag(*child, tag)) return match;
    }
    return nullptr;
}

std::vector<Node*> FindChildrenWithTag(const Node& node, std::string_view tag) {
    std::vector<Node*> matches;
    for (Node* child : node.Children())
        Add(matches, child->HasTag(tag) ? std::vector{child} : FindChildrenWithTag(*child, tag));
    return matches;
}

std::vector<Node*> GetAllChildren(const Node& node) {
    std::vector<Node*> descendants;
    for (Node* child : node.Children()) {
        descendants.push_back(child);
        Add(descendants, GetAllChildren(*child));
    }
    return descendants;
}

int GetActiveChildCount(const Node& node) {
    return static_cast<int>(std::ranges::count_if(node.Children(), &Node::IsActiveInHierarchy));
}

Node& Reset(Node& node) {
    node.SetLocalPosition({});
    node.SetLocalRotation(kNoRotation);
    node.SetScale(1);
    return node;
}

Color CreateColor(int r, int g, int b, float alpha) {
    return {r / 255.f, g / 255.f, b / 255.f, alpha};
}

Color CreateColor(std::string_view hex, float alpha) {
    const Color color = ParseColor(hex).value_or(kClear);
    return alpha < 1 ? color.WithAlpha(alpha) : color;
}

Color GetAverage(std::span<const Color> colors) {
    Color sum = kClear;
    for (const Color color : colors) sum = sum + color;
    return sum * Ratio(1, colors.size());
}

Color SetTransparency(Color color, float value, float maxTransparency) {
    return color.WithAlpha(std::min(value, 1.f) * maxTransparency);
}

Color SetTransparency(Color color, float value) {
    return color.WithAlpha(value);
}

MergeType ToMergeType(RewardType reward) {
    for (const auto& [partType, partReward] : kPartRewards) {
        if (partReward == reward) return partType;
    }
    return MergeType::None;
}

RewardType ToRewardType(MergeType type) {
    for (const auto& [partType, partReward] : kPartRewards) {
        if (partType == type) return partReward;
    }
    return RewardType::None;
}

int SaturatingAdd(int a, int b) {
    // A double holds the sum of two ints exactly, so nothing overflows before ToInt brings it
    // back.
    return ToInt(static_cast<double>(a) + b);
}

int SaturatingMultiply(int a, int b) {
    return ToInt(static_cast<double>(a) * b);
}

std::string KFormat(int number) {
    if (number < kThousand) return std::to_string(number);
    return number < kMillion ? InUnits(number, kThousand, 'k') : InUnits(number, kMillion, 'm');
}

std::string KFormat(float number) {
    // The text of an infinity has no exponent for InMillions to read, so only finite numbers go
    // there.
    if (number >= kMillion && std::isfinite(number)) return InMillions(number);
    // Rounded before the unit is chosen, so 999.6 becomes 1000 and reads "1k", not "1000".
    const int rounded = RoundToInt(number);
    return rounded < kThousand ? std::to_string(rounded) : InUnits(rounded, kThousand, 'k');
}

}  // namespace vantorq::Helper
