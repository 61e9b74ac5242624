/*
 * Places the current level among the chapters, and from that place chooses level records, chapter
 * names and rewards. Awake finds the track's builders, reads the level from the preferences and
 * loads the environment; Start then gives the rewards. On the way into a race, PrepareTrack stops
 * the idle road, and PreparePhaseWithDelay shows the track, lines up the cars and leaves the
 * traffic to follow a few seconds later.
 */
#include "track/level/LevelManager.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/Spline.h"
#include "frame/data/Data.h"
#include "frame/flow/UIManager.h"
#include "frame/shared/CurveManager.h"
#include "frame/store/PreferenceManager.h"
#include "frame/tuning/DebugParameters.h"
#include "merge/hud/UnlockModManager.h"
#include "meta/challenger/ChallengerCarManager.h"
#include "meta/map/LevelMap.h"
#include "meta/timers/TimeEventsManager.h"
#include "meta/wheel/SpinManager.h"
#include "race/ai/AIManager.h"
#include "race/flow/RaceDifficultyManager.h"
#include "race/flow/RaceManager.h"
#include "race/flow/RankManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "track/level/TrackChunkManager.h"
#include "track/road/ChunkGenerator.h"
#include "track/road/TrackGenerator.h"
#include "track/traffic/TrafficManager.h"

namespace vantorq {
namespace {

constexpr std::array kChapterNames{"chapter-city", "chapter-desert", "chapter-industrial", "chapter-rural",
                                   "chapter-ocean"};

// Roads cycle through five chapters but difficulty through four, so later laps pair them up in new ways.
constexpr int kRoadCycle = 5;
constexpr int kDifficultyCycle = 4;

constexpr float kTrafficDelay = 3;
constexpr size_t kRoadSurfaceMaterial = 1;

/// Into 0..count - 1, also from below.
int Wrap(int value, int count) {
    // A remainder takes the sign of the value, so the count is added and a second remainder taken:
    // -1 with a count of 5 gives -1, then 4. A count of 0 answers 0 instead of dividing by it.
    return count > 0 ? (value % count + count) % count : 0;
}

const char* ChapterName(int index) {
    return kChapterNames[Wrap(index, std::ssize(kChapterNames))];
}

const LevelData* FindRow(auto LevelData::*field, auto value) {
    const auto row = std::ranges::find(Data::allLevelData, value, field);
    return row == Data::allLevelData.end() ? nullptr : &*row;
}

}  // namespace

void LevelManager::Awake() {
    instance = this;
    chunkGenerator = node().GetInChildren<ChunkGenerator>();
    trackGenerator = node().GetInChildren<TrackGenerator>();
    trafficManager = node().GetInChildren<TrafficManager>();
    obstacleManager = node().GetInChildren<TrackChunkManager>();
    // Set here so that the instance exists whichever of the two components wakes first.
    obstacleManager->InitInstance();
    trackGenerator->InitInstance();

    // Must come before the map and the environment, which both take the level it reads.
    SetUpLevel();
    if (LevelMap* map = UIManager::instance->levelMap) map->Init(currentLevel);
    chunkGenerator->LoadEnvironment(GetChapterName(currentLevel));
}

void LevelManager::Start() {
    if (LevelMap* map = UIManager::instance->levelMap) map->RemoveRewardImage(currentLevel);
    CheckForStartRewards();
    // The flag is static and so outlives the scene; the exchange clears it, so that one skip gives
    // the past rewards once.
    if (std::exchange(multipleLevelsSkipped, false)) CheckForPastRewards();
    LoopLevelControl();
}

void LevelManager::SetUpLevel() {
    currentLevel = PreferenceManager::GetFakeLevel();
    const bool inTable = currentLevel >= 1 && currentLevel <= std::ssize(Data::allLevelData);
    // The row of level n sits at index n - 1. A level outside the table gets a default row that
    // carries just its number.
    currentLevelData = inTable ? Data::allLevelData[currentLevel - 1] : LevelData{.level = currentLevel};
}

void LevelManager::LoopLevelControl() {
    // With 40 levels listed, level 41 is the first to be marked. GetCurrentLevelData answers a
    // reference, so the mark goes into the record that the obstacle manager holds, not into a
    // copy.
    if (std::ssize(Data::mainParameters.levelData) < PreferenceManager::GetFakeLevel()) {
        GetCurrentLevelData().isLoopLevel = true;
    }
}

int LevelManager::GetChapterIndex(int level) const {
    // Whole-number division: with 4 levels to a chapter, levels 1 to 4 give 0 and level 5 gives 1.
    return chapterSize == 0 ? 0 : (level - 1) / chapterSize;
}

int LevelManager::GetRepeatLevel(int level) const {
    // Shifted to count from 0 for the wrap and back again: with a chapter size of 4, level 4 stays
    // 4 and level 5 becomes 1.
    return Wrap((level < 0 ? currentLevel : level) - 1, chapterSize) + 1;
}

std::string LevelManager::GetChapterName(int level) const {
    return forceChapterName.empty() ? ChapterName(Wrap(GetChapterIndex(level), chapterSize)) : forceChapterName;
}

std::string LevelManager::GetNextChapterName(int level) const {
    return ChapterName(Wrap(GetChapterIndex(level) + 1, chapterSize));
}

int LevelManager::GetRepeatChapterIndex(int level) const {
    return Wrap(GetChapterIndex(ClampLevel(level)), obstacleManager->ChapterCount());
}

int LevelManager::GetRepeatLevelFromAllData(int level) const {
    // With 3 designed chapters of 4 levels, level 12 stays 12 and level 13 starts over at 1.
    return Wrap(ClampLevel(level) - 1, obstacleManager->ChapterCount() * chapterSize) + 1;
}

const LevelData* LevelManager::GetLevelData(int level) const {
    return FindRow(&LevelData::level, level);
}

int LevelManager::GetRewardLevel(RewardType reward) const {
    const LevelData* row = FindRow(&LevelData::startReward, reward);
    return row ? row->level : kNeverReached;
}

RewardType LevelManager::GetDynamicReward(int /*level*/) const {
    // Depends on the cars unlocked so far, whatever the level.
    return PreferenceManager::GetLastUnlockedCarIndex() < maxCarIndex ? RewardType::Car : RewardType::None;
}

ObstacleData_Level& LevelManager::RecordOf(int level, int chapterCycle) const {
    // The caller's cycle decides which chapter's record is used, while the place in the chapter
    // stays the same. With 4 levels to a chapter, level 18 has chapter index 4 and place 2: a
    // cycle of five asks for slot 4, a cycle of four for slot 0.
    return obstacleManager->GetRecord(Wrap(GetChapterIndex(level), chapterCycle), GetRepeatLevel(level));
}

ObstacleData_Level& LevelManager::GetCurrentLevelData(bool log) const {
    ObstacleData_Level& record = RecordOf(PreferenceManager::GetFakeLevel(), kDifficultyCycle);
    if (log) Log::Info("|||||||||||||| data name : {}", record.name);
    return record;
}

const ObstacleData_Level& LevelManager::GetRoadData() const {
    return RecordOf(PreferenceManager::GetFakeLevel(), kRoadCycle);
}

const RoadMaterial* LevelManager::ApplyMaterial(std::string_view chapterName) {
    const auto match = std::ranges::find(roadMaterials, chapterName, &RoadMaterial::name);
    if (match == roadMaterials.end()) return nullptr;
    roadRenderer->materials.at(kRoadSurfaceMaterial).color = match->color;
    return &*match;
}

void LevelManager::CheckForStartRewards() {
    for (const LevelData& row : Data::allLevelData) {
        if (row.level == currentLevel) CheckForReward(row.startReward, true);
    }
}

void LevelManager::CheckForPastRewards() {
    // Row i belongs to level i + 1, so the loop stops short of the current level, whose reward
    // CheckForStartRewards gives. At level 5 it visits rows 0 to 3.
    for (int i = 0; i + 1 < currentLevel && i < std::ssize(Data::allLevelData); ++i) {
        CheckForReward(Data::allLevelData[i].startReward, false);
    }
}

// Past rewards come with enableOnboarding false, which unlocks the drift mode and the challenger
// without starting their lessons. Reward types not named here are ignored.
void LevelManager::CheckForReward(RewardType reward, bool enableOnboarding) {
    switch (reward) {
        case RewardType::Mod_Exhaust:
        case RewardType::Mod_Engine:
        case RewardType::Mod_Spoiler: UnlockModManager::SetUnlock(reward); break;
        case RewardType::Spin: UnlockSpin(); break;
        case RewardType::DragIntro: IntroduceChallenger(enableOnboarding); break;
        case RewardType::Drift:
            PreferenceManager::SetUnlocked(PreferenceManager::kDriftMode);
            if (enableOnboarding) TutorialManager::instance->InitDrift();
            break;
        default: break;
    }
}

void LevelManager::UnlockSpin() {
    // Keeps a repeated reward from setting up the wheel and resetting the free spin's timer again.
    if (PreferenceManager::IsSpinUnlocked()) return;
    PreferenceManager::SetSpinUnlocked();
    SpinManager& wheel = *SpinManager::instance;
    wheel.Init();
    wheel.SetActive(true);
    wheel.QuitButtonSetActive(false);
    TimeEventsManager::instance->ResetRecurring(TimeEventType::FreeSpin);
}

void LevelManager::IntroduceChallenger(bool enableOnboarding) {
    if (PreferenceManager::IsDragTutorialPlayed()) return;
    if (enableOnboarding) {
        TutorialManager::instance->InitDrag();
    } else {
        // With no lesson to play, it is marked as played and the challenger is set up directly.
        PreferenceManager::SetDragTutorial(true);
        ChallengerCarManager::Instance->Init();
    }
}

float LevelManager::CalculateCollectibleSkipChance() const {
    const Curve& steep = CurveManager::GetCurve(CurveType::Exponential);
    // The curve is applied to its own result, then clamped and turned round: a result of 1 or more
    // gives a skip chance of 0, and one of 0 or less gives 1.
    return 1 - Clamp01(steep.Evaluate(steep.Evaluate(RaceDifficultyManager::instance->easinessRate)));
}

Node* LevelManager::PrepareTrack() {
    obstacleManager->currentObstacleData.collectibleSkipChance = CalculateCollectibleSkipChance();
    Node* next = chunkGenerator->GetNextChunk();
    chunkGenerator->SetEnabled(false);
    // Without a next piece the idle road still stops, but no track is prepared and the caller gets
    // null.
    if (next) trackGenerator->PrepareTrack(chunkGenerator->GetStartPosZ(*next));
    return next;
}

Routine LevelManager::PreparePhaseWithDelay(Ref<Node> lastChunk) {
    co_await NextFrame();
    SpawnTrack(lastChunk);
    co_await NextFrame();
    // Nothing is awaited from here on, so a routine that sees the flag on a later frame finds the
    // cars prepared.
    gridReady_ = true;
    AIManager::instance->PrepareCars();
    RaceManager::instance->EnterStartLine();
    RankManager::instance->Init();
}

void LevelManager::SpawnTrack(Node* lastChunk) {
    if (lastChunk) chunkGenerator->DisableFrontChunks(*lastChunk);
    obstacleManager->SetObstacles(true, true);
    trackGenerator->SetTrack(true);
    StartRoutine(InitTraffic(kTrafficDelay));
}

Routine LevelManager::InitTraffic(float delay) {
    co_await Seconds(delay);
    // Chosen after the wait, so isRaceDrift counts as it stands when the traffic comes. Outside
    // drift races the chapter wraps at chapterSize, unlike in the two lookups above that have
    // cycles of their own.
    const ObstacleData_Level& record = RaceManager::instance->isRaceDrift
                                           ? obstacleManager->driftObstacleData.obstacleGroups.at(0)
                                           : RecordOf(currentLevel, chapterSize);
    trafficManager->Init(record.trafficData, *trackGenerator->trackComputer);
}

}  // namespace vantorq
