/*
 * Builds a piece of road and thins out what stands on it. For a procedural piece, Init settles the
 * length, creates the meshes along the spline and then lays out the spline's points. PlaceNext and
 * ConnectSplines join the piece to the next one. The random picks keep at most one obstacle in
 * each active group, and outside drift races at most one pickup. They read their settings from
 * shared instances such as RaceManager and LevelManager, which must exist by then.
 */
#include "track/road/Chunk.h"

#include "engine/core/Random.h"
#include "engine/spline/SplineMesh.h"
#include "engine/spline/SplineProjector.h"
#include "frame/flow/Main.h"
#include "frame/store/PreferenceManager.h"
#include "race/flow/RaceManager.h"
#include "race/powerups/Collectible.h"
#include "race/powerups/CollectibleParent.h"
#include "track/level/LevelManager.h"
#include "track/level/TrackChunkManager.h"
#include "track/obstacles/Obstacle.h"
#include "track/obstacles/ObstacleParent.h"
#include "track/road/SoftResetPoint.h"
#include "track/road/SoftResetWall.h"
#include "track/road/TrackGenerator.h"

namespace vantorq {
namespace {

constexpr float kLoopGrowth = 1.5f;
constexpr int kLevelsPerGrowth = 20;
/// Loop roads grow no longer beyond this level.
constexpr int kLastGrowingLevel = 100;

/// A procedural piece begins and ends straight, so that it meets its neighbours smoothly.
constexpr int kStraightFirstPoints = 3;
constexpr int kStraightLastPoints = 2;
constexpr int kExtraPoints = 4;

constexpr float kDriftSkipChance = 0.8f;

// In drift mode the caller's chance is ignored and 0.8 applies, so about four groups in five are
// skipped.
bool Skips(float chance) {
    return Random::Value() < (Main::instance->isDrift ? kDriftSkipChance : chance);
}

bool ObstacleSkip() {
    return Skips(LevelManager::instance->GetCurrentLevelData().obstacleSkipChance);
}

bool CollectibleSkip() {
    return Skips(TrackChunkManager::instance->currentObstacleData.collectibleSkipChance);
}

/// Destroys every member of a group but the one at `kept`, which may be -1.
template <class T>
void KeepOnly(const std::vector<T*>& group, int kept) {
    for (int i = 0; i < std::ssize(group); ++i) {
        if (i != kept) group[i]->node().Destroy();
    }
}

// Gathers one kind after the other, so a node that carries two of the kinds is listed twice.
template <class... Kinds>
void GatherNodes(const Node& tree, std::vector<Ref<Node>>& nodes) {
    const auto gather = [&](const auto& components) {
        for (const Component* component : components) nodes.emplace_back(component->node());
    };
    (gather(tree.GetAllInChildren<Kinds>()), ...);
}

}  // namespace

void Chunk::Awake() {
    for (SoftResetPoint* point : node().GetAllInChildren<SoftResetPoint>()) points.emplace_back(point);
}

void Chunk::Start() {
    if (isFinishLine) finishLinePos->Get<SplineProjector>()->SetSpline(TrackGenerator::instance->trackComputer);
    if (!isRoadChunk) SetActiveResetWalls(false);
}

float Chunk::LoopStretch(int level) {
    // The integer division makes the stretch grow in jumps: level 45 gives 45 / 20 = 2 and so 1.5
    // squared, or 2.25. From level 100 on it stays at 1.5 to the fifth, about 7.6.
    return std::pow(kLoopGrowth, static_cast<float>(std::min(level, kLastGrowingLevel) / kLevelsPerGrowth));
}

void Chunk::Init(const SplineChunkProps& props, bool isLoop) {
    // Read before `props` overwrites it, so the chunk's own setting decides here and not the one
    // passed in.
    if (!splineChunkProps.active) return;
    splineChunkProps = props;
    splineChunkProps.pointCount += kExtraPoints;
    if (isLoop) splineChunkProps.length = ToInt(LoopStretch(PreferenceManager::GetFakeLevel()) * props.length);
    length = splineChunkProps.length;
    CreateSplineChunks();
    RandomizePoints();
}

void Chunk::CreateSplineChunks() {
    // Rounded down, so a length below kMeshLength makes no mesh at all, and GetSplineMesh() then
    // returns null.
    const int count = length / kMeshLength;
    for (int i = 0; i < count; ++i) {
        SplineMesh& mesh = *splineMeshes_.emplace_back(Instantiate(refSplineChunk, &node()).Get<SplineMesh>());
        mesh.SetSpline(spComputer);
        // Each mesh covers an equal share of the spline: the second of four runs from 0.25 to 0.5.
        // As these are shares and not distances, the points can be laid out afterwards.
        mesh.SetClipRange(static_cast<double>(i) / count, static_cast<double>(i + 1) / count);
    }
}

void Chunk::RandomizePoints() {
    // A length of 100 with 10 points, the extra ones included, gives a step of 10 and 11 points,
    // from 0 to 100. The lower limit of 1 matters when there are more points than units of length:
    // a step of 0 would make the next line divide by zero.
    const int step = std::max(1, length / splineChunkProps.pointCount);
    const int count = length / step + 1;
    const auto stray = [](ClampValues range) { return Random::Range(range.minValue, range.maxValue); };

    std::vector<Vec3> layout;
    for (int i = 0; i < count; ++i) {
        Vec3& point = layout.emplace_back(splineBasePos + kForward * static_cast<float>(i * step));
        // Of 11 points, 0 to 2 and the last two stay on the straight line, and 3 to 8 stray.
        if (i < kStraightFirstPoints || i >= count - kStraightLastPoints) continue;
        point.x += stray(splineChunkProps.xAxis);
        point.y += stray(splineChunkProps.yAxis);
    }
    spComputer->SetPoints(std::move(layout));
}

SplineMesh* Chunk::GetSplineMesh() const {
    return splineMeshes_.empty() ? nullptr : splineMeshes_.front().Get();
}

void Chunk::SetActiveResetWalls(bool active) {
    // The walls are looked up until some are found, and that list is then kept. A wall may be
    // destroyed later, hence the check in the loop below.
    if (resetWalls_.empty()) {
        for (SoftResetWall* wall : node().GetAllInChildren<SoftResetWall>()) resetWalls_.emplace_back(wall);
    }
    for (SoftResetWall* wall : resetWalls_) {
        if (wall) wall->node().SetActive(active);
    }
}

void Chunk::PlaceNext(Chunk& nextChunk) const {
    nextChunk.node().SetPosition(endPos->Position());
    nextChunk.node().SetForward(endPos->Forward());
}

void Chunk::ConnectSplines(const Spline& nextComputer) {
    // The next spline's first two points are left out: from one of five points, 2, 3 and 4 are
    // added. Only this chunk's spline changes.
    constexpr int kFirstKeptPoint = 2;
    std::vector<Vec3> joined = spComputer->Points();
    for (int i = kFirstKeptPoint; i < nextComputer.PointCount(); ++i) joined.push_back(nextComputer.Point(i));
    spComputer->SetPoints(std::move(joined));
}

void Chunk::ActiveRandomObstacles() {
    if (!obstaclesParent || obstaclesParent->ChildCount() == 0) return;
    if (RaceManager::instance->isRaceDrift) return obstaclesParent->Destroy();

    for (const Node* group : obstaclesParent->Children()) {
        const std::vector<Obstacle*> obstacles = group->GetAllInChildren<Obstacle>();
        // An empty group must not reach the draw below, which needs at least one index to choose
        // from.
        if (!group->IsActiveInHierarchy() || obstacles.empty()) continue;
        // The integer range leaves out its upper end, so each obstacle can be drawn. A skipped
        // group gets -1 and loses them all.
        KeepOnly(obstacles, ObstacleSkip() ? -1 : Random::Range(0, static_cast<int>(obstacles.size())));
    }
}

void Chunk::ActiveRandomCollectibles() {
    if (!collectiblesParent) return;
    for (const Node* group : collectiblesParent->Children()) {
        if (!group->IsActiveInHierarchy()) continue;
        std::vector<Collectible*> pickups = group->GetAllInChildren<Collectible>();
        // Tested before the drift case, so a skipped group loses its NOS pickups in a drift race
        // too.
        if (CollectibleSkip()) {
            KeepOnly(pickups, -1);
        } else if (RaceManager::instance->isRaceDrift) {
            // This takes the NOS pickups off the list without destroying them, so the call below
            // removes the others and they stay.
            std::erase_if(pickups, [](const Collectible* pickup) { return pickup->type == CollectibleType::NOS; });
            KeepOnly(pickups, -1);
        } else if (!pickups.empty()) {
            // The last of a group is never the one that stays.
            KeepOnly(pickups, Random::Range(0, static_cast<int>(pickups.size()) - 1));
        }
    }
}

void Chunk::DestroyOtherObjects(Clearance clearance) {
    // Everything is gathered before anything is destroyed, so the searches never run over a tree
    // that is being taken apart.
    std::vector<Ref<Node>> doomed;
    if (clearance.obstacles) GatherNodes<Obstacle, ObstacleParent>(node(), doomed);
    if (clearance.collectibles) GatherNodes<Collectible, CollectibleParent>(node(), doomed);
    if (clearance.softResetPoints) GatherNodes<SoftResetPoint>(node(), doomed);
    if (clearance.softResetWalls) GatherNodes<SoftResetWall>(node(), doomed);
    for (Node* object : doomed) {
        // An earlier pass may have destroyed this node already, through its parent or because it
        // was listed twice.
        if (object) object->DestroyNow();
    }
}

}  // namespace vantorq
