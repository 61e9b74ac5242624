/*
 * Picks road pieces for a level, at random from a pool or by index from the drift pieces.
 */
#include "track/level/LevelRecords.h"

#include "engine/core/Random.h"

namespace vantorq {

const Template& ObstacleData_Level::GetRandomChunk() const {
    return Random::Pick(chunks);
}

const Template& ObstacleData_Level::GetDriftChunk(int index) const {
    return driftChunks.at(index < std::ssize(driftChunks) ? index : 0);
}

const Template& ChunkGroup::GetRandomChunk() const {
    return Random::Pick(chunks);
}

}  // namespace vantorq
