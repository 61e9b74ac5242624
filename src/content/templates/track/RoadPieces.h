#pragma once

#include "content/models/worlds/World.h"
#include "content/templates/track/LevelDesign.h"
#include "frame/shared/RaceMode.h"
#include "track/level/LevelRecords.h"

namespace vantorq {

inline constexpr int kIdlePieceLength = 100;

/// A level stretch of a district, each copy with the next of a few sceneries.
Template IdlePiece(Setting setting);

/// The pieces of a race road, or of a drift road with its verges. The designs must outlive them; `seed` picks the
/// scenery.
std::vector<Chunk_Data> RoadPieces(const std::vector<PieceDesign>& road, Setting setting, RaceMode mode, uint64_t seed);

}  // namespace vantorq
