#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "track/level/LevelRecords.h"

namespace vantorq {

class Chunk;
class ParticleSystem;
class SoftResetPoint;

/// Builds the road. On the merge screen that is a treadmill of idle pieces sliding back under the standing car; for a
/// race it is the level's pieces, laid end to end from where the treadmill stopped.
class ChunkGenerator : public Component {
public:
    static inline Ref<ChunkGenerator> instance;

    /// The number of idle pieces, rounded down to an even one.
    int length = 0;
    /// The distance between idle pieces; when left 0, their length.
    float chunkSize = 0;
    Ref<ParticleSystem> windlineFX;
    /// Stands in for a piece that has a baked layout.
    Template experimentalRefChunk;
    Ref<Node> startLine;
    std::vector<ChunkGroup> chunkGroups;

    /// The treadmill's speed, in units a second.
    float speed = 0;
    /// The treadmill moves.
    bool move = false;
    /// Gathered in the challenger's race; it only widens the camera's view.
    float extraSpeed = 0;
    /// A burst of speed after a part is fitted, which falls back to 1.
    float modEquipMultiplier = 1;
    /// The treadmill sets the wind lines' rate by its speed.
    bool allowWindControls = true;
    /// The car runs on its stock metal wheels.
    bool metalWheelsActive = false;

    // The idle road.
    void LoadEnvironment(std::string chapterName);
    void MoveActiveOP(bool active) { move = active; }
    void SetWindRate(float rate);
    /// -1 clears the extra speed; any other value adds to it.
    void UpdateExtraSpeed(float value);
    /// Spare idle pieces, switched on, for the caller to place.
    std::vector<Chunk*> GetChunks(int count);
    /// The nearest idle piece that starts ahead of the player's car.
    Node* GetNextChunk() const;
    /// The farthest idle piece that is switched on.
    Node* GetLastIdleChunk() const { return FarthestShown(idleChunks_); }
    void DisableFrontChunks(const Node& currentChunk);
    float GetStartPosZ(const Node& chunk) const;
    void AddStartLineToChunk(const Node& chunk);
    const ChunkGroup* GetCurrentChunkGroup() const;
    /// Forgets the idle pieces that are switched off.
    void IdleChunkListUpdate();

    // The race road.
    void CreateRoadChunk() { CreateLevelRoad(false); }
    void CreateLoopLevelRoadChunk() { CreateLevelRoad(true); }
    void CreateDriftChunk();
    Chunk* GetFinishChunk() const;
    Node* GetLastRoadChunk() const;
    const std::vector<Ref<Chunk>>& RoadChunks() const { return roadChunks_; }
    /// The control points of the whole road, in world space.
    std::vector<Vec3> GetAllSplinePoints() const;
    /// Hands the road's reset points to every racing car.
    void AssignResetPoints() const;

private:
    void Awake() override { instance = this; }
    void Update() override;

    void SpeedOP();
    void MovementOP();
    void Recycle();
    void Recentre();
    Chunk& GetChunk();
    Chunk& CreateIdleChunk();
    void PlaceChunk(Chunk& chunk, float z);
    void SortIdleChunks();
    static Node* FarthestShown(const std::vector<Ref<Chunk>>& chunks);

    void CreateLevelRoad(bool isLoop);
    void AddToRoad(Chunk& piece);
    void CloseRoad();
    void CreateFinishChunks() const;

    std::string chapterName_;
    Ref<Node> player_;
    std::vector<Ref<Chunk>> idleChunks_;
    /// The front of the idle road.
    Ref<Chunk> currentChunk_;
    std::vector<Ref<Chunk>> roadChunks_;
    std::vector<Ref<SoftResetPoint>> softResetPoints_;
};

}  // namespace vantorq
