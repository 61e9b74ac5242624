// The half of ChunkGenerator that builds the race road.
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/spline/Spline.h"
#include "race/drift/DriftManager.h"
#include "race/drive/CarConstraint.h"
#include "race/finish/FinishLineDetector.h"
#include "race/flow/RaceManager.h"
#include "track/level/LevelManager.h"
#include "track/road/Chunk.h"
#include "track/road/ChunkGenerator.h"

namespace vantorq {
namespace {

/// The finish piece is moved this far on, and brings the road to fill the gap.
constexpr float kFinishApproach = 100;
constexpr int kRunOutPieces = 10;

Node::Pose EndOf(const Chunk& piece) {
    return {piece.endPos->Position(), piece.endPos->Rotation()};
}

// The direction is that of the piece's own node and not of its endPos, so the next piece is given
// the same heading.
Node::Pose SplineEndOf(const Chunk& piece) {
    return {piece.spComputer->LastPoint(), piece.node().Rotation()};
}

// No parent is passed, so unlike the idle pieces these do not slide along with the treadmill.
Chunk& Copy(const Template& piece, Node::Pose pose) {
    return *Instantiate(piece, pose.position, pose.rotation).Get<Chunk>();
}

void AppendPoints(const Node& piece, std::vector<Vec3>& points) {
    if (const Spline* spline = piece.GetInChildren<Spline>()) {
        std::ranges::copy(spline->Points(), std::back_inserter(points));
    }
}

}  // namespace

// Chains the level's pieces: each is placed at the anchor and then yields the anchor for the next.
// The first anchor is the end of the farthest idle piece that is switched on, so there has to be
// one.
void ChunkGenerator::CreateLevelRoad(bool isLoop) {
    const ObstacleData_Level& record = LevelManager::instance->GetRoadData();
    if (isLoop) Log::Info("DATA COUNT : {}", record.chunk_Data.size());

    const Chunk* previous = GetLastIdleChunk()->Get<Chunk>();
    Node::Pose anchor = EndOf(*previous);
    for (const Chunk_Data& data : record.chunk_Data) {
        // On a loop road even a piece with chunk data is made from its own template.
        const bool baked = data.hasChunkData && !isLoop;
        // The first of a run of procedural pieces is laid out along z, and then turned as a whole.
        const bool fresh = data.splineProps.active && !previous->splineChunkProps.active && !baked;

        Chunk& piece = Copy(baked ? experimentalRefChunk : data.chunk,
                            {anchor.position + data.spawnOffset, fresh ? kNoRotation : anchor.rotation});
        piece.splineBasePos = anchor.position;
        if (data.splineProps.active) piece.Init(data.splineProps, isLoop);
        if (fresh) piece.node().SetRotation(anchor.rotation);
        AddToRoad(piece);

        // Read after AddToRoad, which may move the piece: a finish piece that ended 1200 along its
        // heading now ends at 1300, and the next has to start there. Procedural and baked pieces
        // end where their spline does, not at endPos.
        anchor = piece.splineChunkProps.active || baked ? SplineEndOf(piece) : EndOf(piece);
        previous = &piece;
    }
    CloseRoad();
}

void ChunkGenerator::CreateDriftChunk() {
    Node::Pose anchor = EndOf(*GetLastIdleChunk()->Get<Chunk>());
    float lengthSoFar = 0;
    for (const Chunk_Data& data : LevelManager::instance->GetRoadData().driftChunk_Data) {
        Chunk& piece = Copy(data.chunk, anchor);
        AddToRoad(piece);
        anchor = EndOf(piece);
        // The score's goal counts each piece once more for every piece that follows it.
        lengthSoFar += static_cast<float>(piece.length);
        // Pieces of 100, 200 and 300 add 100, 300 and 600, which makes 1000.
        DriftManager::instance->maxLength += lengthSoFar;
    }
    CloseRoad();
}

void ChunkGenerator::AddToRoad(Chunk& piece) {
    piece.isRoadChunk = true;
    // Moves along the piece's own heading and not along world z, so it also suits a road that has
    // turned.
    if (piece.isFinishLine) piece.node().SetPosition(piece.node().TransformPoint(kForward * kFinishApproach));
    roadChunks_.emplace_back(piece);
    softResetPoints_.insert(softResetPoints_.end(), piece.points.begin(), piece.points.end());
}

// Call it once the whole road has been through AddToRoad, since the reset points and the finish
// piece are taken from what that gathered.
void ChunkGenerator::CloseRoad() {
    AssignResetPoints();
    FinishLineDetector::UpdatePos();
    CreateFinishChunks();
}

void ChunkGenerator::AssignResetPoints() const {
    for (CarConstraint* car : Scene::FindAll<CarConstraint>()) car->AssignResetPoints(softResetPoints_);
}

// Each run-out piece starts at the endPos of the one before. They are not added to roadChunks_, so
// neither the race spline nor the search for the finish piece takes them in. Without a finish
// piece none are laid.
void ChunkGenerator::CreateFinishChunks() const {
    const Chunk* last = GetFinishChunk();
    for (int i = 0; last && i < kRunOutPieces; ++i) {
        Chunk& piece = Copy(LevelManager::instance->GetRoadData().idleChunk, EndOf(*last));
        piece.SetActiveResetWalls(false);
        for (Node* raceOnly : {piece.obstaclesParent.Get(), piece.collectiblesParent.Get(), piece.node().Find("Env")}) {
            if (raceOnly) raceOnly->Destroy();
        }
        last = &piece;
    }
}

Chunk* ChunkGenerator::GetFinishChunk() const {
    // Searches from the back, so of several finish pieces the last one that is switched on counts.
    const auto finish = std::find_if(roadChunks_.rbegin(), roadChunks_.rend(), [](const Chunk* piece) {
        return piece->isFinishLine && piece->node().IsActiveInHierarchy();
    });
    return finish == roadChunks_.rend() ? nullptr : finish->Get();
}

// Farthest in world z, which need not be the piece that was laid last.
Node* ChunkGenerator::GetLastRoadChunk() const {
    Node* last = FarthestShown(roadChunks_);
    if (last) Log::Info("{}", last->Name());
    return last;
}

std::vector<Vec3> ChunkGenerator::GetAllSplinePoints() const {
    std::vector<Vec3> points;
    // The idle piece goes in ahead of the road because the order of the list becomes the order of
    // the race spline. A drift race starts its spline at the first road piece instead.
    if (!RaceManager::instance->isRaceDrift) AppendPoints(*GetLastIdleChunk(), points);
    for (const Chunk* piece : roadChunks_) AppendPoints(piece->node(), points);
    return points;
}

}  // namespace vantorq
