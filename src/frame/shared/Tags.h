/*
 * Gives the tag texts names, for use in searches such as Helper::FindChildWithTag. The text is
 * what a node carries, not the constant's name, so a changed text must change on the nodes as
 * well.
 */
#pragma once

#include <string_view>

/// What the rules recognise a node by.
namespace vantorq::Tags {

inline constexpr std::string_view kCar = "Car";
inline constexpr std::string_view kEnemyCar = "Enemy Car";
inline constexpr std::string_view kTrafficCar = "Traffic Car";
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kObstacle = "Obstacle";
// Written without a space, unlike "Soft Obstacle" below.
inline constexpr std::string_view kSubObstacle = "SubObstacle";
inline constexpr std::string_view kSoftObstacle = "Soft Obstacle";
inline constexpr std::string_view kBreakable = "Breakable";
inline constexpr std::string_view kCollectible = "Collectible";
inline constexpr std::string_view kChunkRoad = "Chunk Road";
inline constexpr std::string_view kRamp = "Ramp";
inline constexpr std::string_view kCarJumper = "Car Jumper";
inline constexpr std::string_view kArtificialGravity = "Artificial Gravity";
inline constexpr std::string_view kClampArea = "Clamp Area";
inline constexpr std::string_view kTumbleTrigger = "Tumble Trigger";
inline constexpr std::string_view kYawDamping = "Yaw Damping";
inline constexpr std::string_view kSoftReset = "Soft Reset";
// "Mergeboard" is one word here, in the text as in the constant.
inline constexpr std::string_view kMergeboardItem = "Mergeboard Item";
inline constexpr std::string_view kSlot = "Slot";
inline constexpr std::string_view kSellArea = "Sell Area";
inline constexpr std::string_view kNewTag = "New Tag";

}  // namespace vantorq::Tags
