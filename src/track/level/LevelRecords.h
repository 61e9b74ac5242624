#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "track/road/SplineChunkProps.h"
#include "track/traffic/TrafficData.h"

namespace vantorq {

/// One piece of a race road.
struct Chunk_Data {
    std::string name;
    /// Its root carries a Chunk.
    Template chunk;
    /// Added to the piece's position on the normal road and the loop road.
    Vec3 spawnOffset{0};
    /// The piece has a baked layout: on the normal road the builder's `experimentalRefChunk` stands in for it.
    bool hasChunkData = false;
    SplineChunkProps splineProps;
};

/// The design of one level.
struct ObstacleData_Level {
    std::string name;
    TrafficData trafficData;
    float obstacleSkipChance = 0.25f;
    /// Worked out from the race's difficulty when the race is entered.
    float collectibleSkipChance = 0.25f;
    float difficultyMultiplier = 1;
    /// The road's procedural pieces grow with the level.
    bool isLoopLevel = false;
    /// The race road and the drift road, in driving order.
    std::vector<Chunk_Data> chunk_Data;
    std::vector<Chunk_Data> driftChunk_Data;
    /// What the idle road and the run-out behind the finish repeat.
    Template idleChunk;
    /// Spare pieces to choose from.
    std::vector<Template> chunks;
    std::vector<Template> driftChunks;

    const Chunk_Data& GetChunkData(int index) const { return chunk_Data.at(index); }
    const Template& GetChunk(int index) const { return chunks.at(index); }
    const Template& GetRandomChunk() const;
    /// The first one for an index beyond the list.
    const Template& GetDriftChunk(int index) const;
};

/// A chapter: one record for each of its levels.
struct Level_Data {
    std::string chapterName;
    std::vector<ObstacleData_Level> obstacleGroups;
};

/// A named pool of road pieces.
struct ChunkGroup {
    std::string name;
    std::vector<Template> chunks;
    Template idleChunk;

    const Template& GetChunk(int index) const { return chunks.at(index); }
    const Template& GetRandomChunk() const;
};

}  // namespace vantorq
