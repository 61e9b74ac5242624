#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "frame/data/LevelData.h"
#include "frame/shared/RewardType.h"

namespace vantorq {

class ChunkGenerator;
class MeshRenderer;
class TrackChunkManager;
class TrackGenerator;
class TrafficManager;
struct ObstacleData_Level;

/// The paint of a chapter's road.
struct RoadMaterial {
    std::string name;
    Color color;
};

/// Knows where the current level stands among the chapters, gives the rewards for reaching it, and leads from the idle
/// road into the race. Levels count from 1, chapter indexes from 0.
class LevelManager : public Component {
public:
    /// What GetRewardLevel answers for a reward that no level gives.
    static constexpr int kNeverReached = 1'000'000'000;

    static inline Ref<LevelManager> instance;
    /// Makes the next scene start give the rewards of all earlier levels.
    static inline bool multipleLevelsSkipped = false;

    /// When not empty, every level's chapter name.
    std::string forceChapterName;
    int maxCarIndex = 50;
    int chapterSize = 4;
    Ref<MeshRenderer> roadRenderer;
    std::vector<RoadMaterial> roadMaterials;

    // Set on waking.
    int currentLevel = 1;
    LevelData currentLevelData;
    Ref<TrackGenerator> trackGenerator;
    Ref<ChunkGenerator> chunkGenerator;
    Ref<TrafficManager> trafficManager;
    Ref<TrackChunkManager> obstacleManager;

    int GetChapterIndex(int level) const;
    /// The level's place in its chapter, from 1. A negative level stands for the current one.
    int GetRepeatLevel(int level) const;
    std::string GetChapterName(int level) const;
    std::string GetNextChapterName(int level) const;
    /// The level itself when above 0, else the current one.
    int ClampLevel(int level) const { return level > 0 ? level : currentLevel; }
    // These three wrap around the designed chapters, and take the level through ClampLevel.
    int GetRepeatChapterIndex(int level) const;
    int GetRepeatLevelFromAllData(int level) const;
    int GetRepeatLevelIndexFromAllData(int level) const { return GetRepeatLevelFromAllData(level) - 1; }

    /// The level table's row; null for a level that has none.
    const LevelData* GetLevelData(int level) const;
    /// The first level that gives `reward` at its start.
    int GetRewardLevel(RewardType reward) const;
    RewardType GetDynamicReward(int level) const;

    /// The record that sets the race's difficulty and says whether its road is a loop road.
    ObstacleData_Level& GetCurrentLevelData(bool log = false) const;
    /// The record that the idle road and the race road are built from.
    const ObstacleData_Level& GetRoadData() const;
    /// Paints `roadRenderer` for a chapter; null, and nothing changes, for an unknown one.
    const RoadMaterial* ApplyMaterial(std::string_view chapterName);

    void CheckForReward(RewardType reward, bool enableOnboarding);
    void CheckForStartRewards();
    void CheckForPastRewards();

    /// Stops the idle road and answers the piece of it that the race road will start from.
    Node* PrepareTrack();
    /// The two frames that follow PrepareTrack: the track appears, then the rivals line up.
    Routine PreparePhaseWithDelay(Ref<Node> lastChunk);
    /// The rivals have lined up, which must come before the race road is built.
    bool IsGridReady() const { return gridReady_; }

private:
    void Awake() override;
    void Start() override;

    void SetUpLevel();
    void LoopLevelControl();
    void UnlockSpin();
    void IntroduceChallenger(bool enableOnboarding);
    void SpawnTrack(Node* lastChunk);
    Routine InitTraffic(float delay);
    float CalculateCollectibleSkipChance() const;
    ObstacleData_Level& RecordOf(int level, int chapterCycle) const;

    bool gridReady_ = false;
};

}  // namespace vantorq
