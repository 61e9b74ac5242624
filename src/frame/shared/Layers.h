#pragma once

#include "engine/scene/Layer.h"

namespace vantorq::Layers {

inline constexpr Layer kDefault = Layer::Default;
inline constexpr Layer kCar{1};
/// A rival that was put back on the road: it passes through the player's car.
inline constexpr Layer kGhost{2};
/// Touches the road but no car.
inline constexpr Layer kNoCollCar{3};
inline constexpr Layer kObstacle{4};
/// The road's colliders.
inline constexpr Layer kChunk{5};
inline constexpr Layer kChallengerCar{6};
inline constexpr Layer kShowcase{7};
/// Small roadside things, which the main camera draws only nearby.
inline constexpr Layer kRoadDetail{8};
/// What the main camera draws only within CamManager::chunkRenderDistance: the road's details, and four layers kept
/// free for more of the road's small things.
inline constexpr Layer kRoadLayers[] = {kRoadDetail, Layer{9}, Layer{12}, Layer{17}, Layer{24}};
/// The bubble around the player's car: it meets cars and obstacles, but not the road.
inline constexpr Layer kShield{10};

/// The car's slots and the parts in them.
inline constexpr Layer kSingleSlot{13};
/// The board's cells and the parts in them.
inline constexpr Layer kMergeBoard{14};
/// The bin.
inline constexpr Layer kMergeUI{15};
/// The unseen plane on which a dragged part travels.
inline constexpr Layer kHitboard{16};

}  // namespace vantorq::Layers
