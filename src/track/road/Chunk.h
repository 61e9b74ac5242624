#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "track/road/SplineChunkProps.h"

namespace vantorq {

class SoftResetPoint;
class SoftResetWall;
class Spline;
class SplineMesh;

/// A piece of road. Its origin is at its start, and it runs along +z.
class Chunk : public Component {
public:
    /// A procedural piece is covered with one road mesh for each full stretch of this length.
    static constexpr int kMeshLength = 200;

    /// Which kinds of thing DestroyOtherObjects takes away.
    struct Clearance {
        bool obstacles = false;
        bool collectibles = false;
        bool softResetPoints = false;
        bool softResetWalls = false;
    };

    /// Active on a piece that may be laid out procedurally.
    SplineChunkProps splineChunkProps;
    int length = 0;
    /// Where the next piece starts.
    Ref<Node> endPos;
    Ref<Spline> spComputer;
    /// Each child of these two is a group of alternatives.
    Ref<Node> obstaclesParent;
    Ref<Node> collectiblesParent;
    bool isFinishLine = false;
    /// Carries the finish line's SplineProjector.
    Ref<Node> finishLinePos;
    /// The road mesh that is repeated along a procedural piece.
    Template refSplineChunk;

    /// Part of the race road, and so it keeps its reset walls.
    bool isRoadChunk = false;
    /// The world position at which a procedural piece begins; set before Init.
    Vec3 splineBasePos{0};
    /// Collected on waking.
    std::vector<Ref<SoftResetPoint>> points;

    /// How much longer than designed a loop road's procedural pieces are at a level.
    static float LoopStretch(int level);

    /// Lays the piece out as a winding road, if it is of the procedural kind.
    void Init(const SplineChunkProps& props, bool isLoop);
    SplineMesh* GetSplineMesh() const;
    void SetActiveResetWalls(bool active);
    void PlaceNext(Chunk& nextChunk) const;
    /// Takes over the next piece's spline, leaving out the points that crowd the joint.
    void ConnectSplines(const Spline& nextComputer);

    /// Thin each group out to one member, or by chance to none.
    void ActiveRandomObstacles();
    void ActiveRandomCollectibles();
    void DestroyOtherObjects(Clearance clearance);

private:
    void Awake() override;
    void Start() override;

    void CreateSplineChunks();
    void RandomizePoints();

    std::vector<Ref<SoftResetWall>> resetWalls_;
    std::vector<Ref<SplineMesh>> splineMeshes_;
};

}  // namespace vantorq
