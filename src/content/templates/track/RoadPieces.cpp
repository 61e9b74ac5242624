/*
 * Turns piece designs into chunk templates, and builds a piece when its template is called. A
 * piece starts as a chunk with a spline for its centre line; surface, trim, features and reset
 * points are tied to that spline, so they follow the shape it has. A winding piece starts out
 * straight and hands its chunk a function that makes the surface later. Drift roads gain verges,
 * and finish pieces a line and a finish zone. Idle pieces skip this and lay shared straight meshes
 * over one flat box.
 */
#include "content/templates/track/RoadPieces.h"

#include <fmt/core.h>

#include "content/models/worlds/Road.h"
#include "content/templates/race/FinishZone.h"
#include "content/templates/track/Features.h"
#include "content/templates/track/Site.h"
#include "engine/core/EnumNames.h"
#include "engine/physics/Collider.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/spline/SplineMesh.h"
#include "frame/shared/Layers.h"
#include "frame/shared/Tags.h"
#include "race/powerups/CollectibleParent.h"
#include "track/level/LevelManager.h"
#include "track/obstacles/ObstacleParent.h"
#include "track/road/Chunk.h"
#include "track/road/SoftReset.h"
#include "track/road/SoftResetPoint.h"
#include "track/road/SoftResetWall.h"

namespace vantorq {
namespace {

using Form = PieceDesign::Form;
using StretchModel = decltype(&ModelRoadStretch);

// Covers are cut into parts of this length, and the number of the part goes into its scenery seed.
constexpr float kStretchLength = 50;
constexpr Vec3 kSceneryReach{330, 90, 50};
constexpr int kIdleSceneries = 5;

/// The finish piece is laid this far beyond its anchor, and its line this far beyond its origin.
constexpr float kFinishApproach = 100;
constexpr float kFinishLineZ = 50;

constexpr float kPointSpacing = 20;
/// The length at each end of a piece that runs dead straight, so that neighbours meet without a crack.
constexpr float kLeadIn = 4;
constexpr int kWindingPoints = 3;

constexpr float kDriftVerge = 5;
constexpr float kResetSpacing = 90;
/// A car is never put back nearer to an obstacle than this.
constexpr float kResetClearance = 25;
constexpr float kFallDepth = 16;

// Length and end are read from the points before these are moved into the spline, so the move has
// to come last. The length counts z alone, not the longer way round a bend. A finish piece
// designed as 100 long gets 200, since its points start at -100.
Chunk& AddChunk(Node& piece, std::vector<Vec3> points) {
    Chunk& chunk = piece.Add<Chunk>();
    chunk.length = RoundToInt(points.back().z - points.front().z);
    chunk.endPos = piece.AddChild("End", points.back());
    chunk.spComputer = piece.Add<Spline>();
    chunk.spComputer->SetLocalPoints(std::move(points));
    return chunk;
}

std::vector<Vec3> CentreLine(const PieceDesign& design) {
    if (design.form == Form::Finish) return {kForward * -kFinishApproach, Vec3(0), kForward * design.length};
    // Just the two ends: RoadPieces sends the ranges for the points between them in splineProps.
    if (design.form == Form::Winding) return {Vec3(0), kForward * design.length};

    const float span = design.length - 2 * kLeadIn;
    // A length of 88 has a span of 80 and 4 steps, at z 4, 24, 44, 64 and 84; with the two ends
    // that makes 7 points.
    const int steps = RoundToInt(span / kPointSpacing);
    std::vector<Vec3> points{Vec3(0)};
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / steps;
        // `across` climbs from 0 to 1, while `bulge` climbs to 1 at the middle and returns to 0.
        // Both are flat at either end, so the curve meets the straight lead-ins without a kink.
        // With a shift of 10 and a sway of 6, x is about 4.46 at t = 0.25, 11 at 0.5 and 10 at 1.
        const float across = (1 - std::cos(kPi * t)) / 2, bulge = (1 - std::cos(2 * kPi * t)) / 2;
        points.emplace_back(design.shift * across + design.sway * bulge, design.rise * bulge, kLeadIn + span * t);
    }
    points.emplace_back(design.shift, 0, design.length);
    return points;
}

void MarkAsRoad(Node& node) {
    node.SetTag(Tags::kChunkRoad);
    node.SetLayer(Layers::kChunk);
}

/// Builds one piece of a race road from its design.
struct PieceMaker {
    // A reference, so copies of the maker, in a template or in refSplineChunk, still point at the
    // caller's design.
    const PieceDesign& design;
    Setting setting;
    RaceMode mode;
    uint64_t seed;

    Node& operator()() const;

    float Verge() const { return mode == RaceMode::Drift ? kDriftVerge : 0; }
    SplineMesh& AddCover(Node& node, StretchModel model) const;
    Node& MakeSurface() const;
    void AddTrim(const Chunk& chunk) const;
    /// How much longer than designed the piece will be.
    float Stretch() const;
    /// A child that stays at a share of the piece's length, whatever shape the piece is given.
    static Node& AddSite(Node& parent, std::string name, const Chunk& chunk, double percent, float x = 0);

    void AddFeatures(Chunk& chunk) const;
    static void AddFeature(const FeatureDesign& feature, Node& parent, const Chunk& chunk, double percent);
    void AddResetPoints(const Chunk& chunk) const;
    bool IsClear(float at) const;
    void AddFallZone(const Chunk& chunk) const;
    static void AddVerges(const Chunk& chunk);
    static void AddFinish(Chunk& chunk);

    /// A stretched piece repeats its features, so that they stay about as far apart as designed.
    int Repeats() const { return FloorToInt(Stretch()); }
};

Node& PieceMaker::operator()() const {
    Node& piece = Node::Create(std::string(EnumName(design.form)) + " Piece");
    Chunk& chunk = AddChunk(piece, CentreLine(design));
    if (design.form == Form::Winding) {
        chunk.splineChunkProps.active = true;
        // Takes a copy of the maker, which may be gone by the time the chunk asks for its surface.
        chunk.refSplineChunk = [maker = *this]() -> Node& { return maker.MakeSurface(); };
    } else {
        piece.Attach(MakeSurface()).Get<SplineMesh>()->SetSpline(chunk.spComputer);
    }
    AddTrim(chunk);
    AddFeatures(chunk);
    AddResetPoints(chunk);
    AddFallZone(chunk);
    if (mode == RaceMode::Drift) AddVerges(chunk);
    if (design.form == Form::Finish) AddFinish(chunk);
    return piece;
}

SplineMesh& PieceMaker::AddCover(Node& node, StretchModel model) const {
    SplineMesh& mesh = node.Add<SplineMesh>();
    mesh.partLength = kStretchLength;
    mesh.reach = kSceneryReach;
    // Captures copies, so the shape does not depend on the maker's lifetime. A race seed of 7
    // gives the third piece 702, and its stretch from 100 to 150 then gets 702002. Surface and
    // trim of a stretch get the same number, so their sceneries can match.
    mesh.shape = [model, setting = setting, seed = seed, verge = Verge()](MeshBuilder& builder, const PathSpan& span) {
        model(builder, span, setting, seed * 1000 + RoundToInt(span.from / kStretchLength), verge);
    };
    return mesh;
}

Node& PieceMaker::MakeSurface() const {
    // With verges, the road's collider ends at kBarrierX, where theirs begins, so the two do not
    // overlap. Without them it runs 2 further out.
    const float edge = Verge() > 0 ? kBarrierX : kBarrierX + 2;
    Node& surface = Node::Create("Road");
    MarkAsRoad(surface);
    AddCover(surface, ModelRoadStretch).colliderProfiles = {{{-edge, 0}, {edge, 0}}};
    return surface;
}

void PieceMaker::AddTrim(const Chunk& chunk) const {
    Node& trim = chunk.node().AddChild("Trim");
    trim.SetLayer(Layers::kRoadDetail);
    AddCover(trim, ModelRoadTrim).SetSpline(chunk.spComputer);
}

float PieceMaker::Stretch() const {
    // Read when a piece is built, not when the list of pieces is made, so the level manager must
    // exist by then.
    const LevelManager& levels = *LevelManager::instance;
    const bool grows = design.form == Form::Winding && levels.GetCurrentLevelData().isLoopLevel;
    return grows ? Chunk::LoopStretch(levels.currentLevel) : 1;
}

Node& PieceMaker::AddSite(Node& parent, std::string name, const Chunk& chunk, double percent, float x) {
    Node& site = parent.AddChild(std::move(name));
    SplinePositioner& positioner = site.Add<SplinePositioner>();
    positioner.SetPercent(percent);
    positioner.SetOffsetX(x);
    positioner.SetSpline(chunk.spComputer);
    return site;
}

void PieceMaker::AddFeatures(Chunk& chunk) const {
    std::vector<Node*> groups;
    for (auto group : EnumValues<FeatureKind::Group>())
        groups.push_back(&chunk.node().AddChild(std::string(EnumName(group))));
    chunk.obstaclesParent = chunk.node().Find("Obstacles");
    chunk.collectiblesParent = chunk.node().Find("Collectibles");

    // A stretch of 2.6 gives 2 repeats. A feature at 30 of 100 then lands at shares 0.15 and 0.65,
    // which is 39 and 169 on a piece now 260 long.
    for (int repeat = 0; repeat < Repeats(); ++repeat) {
        for (const FeatureDesign& feature : design.features) {
            // Indexed by enum value, so the groups must count up from 0 in the order of
            // EnumValues. The first kind speaks for the whole feature, so its kinds should share a
            // group.
            Node& parent = *groups[static_cast<size_t>(feature.kinds.front()->group)];
            AddFeature(feature, parent, chunk, (repeat + feature.at / design.length) / Repeats());
        }
    }
}

void PieceMaker::AddFeature(const FeatureDesign& feature, Node& parent, const Chunk& chunk, double percent) {
    // One slot holds a site for each pairing of kind and offset, all at the same share of the
    // road: two kinds and three offsets make six.
    Node& slot = parent.AddChild("Slot");
    if (feature.kinds.front()->group == FeatureKind::Group::Collectibles) {
        slot.Add<CollectibleParent>();
    } else {
        slot.Add<ObstacleParent>();
    }
    for (const FeatureKind* kind : feature.kinds) {
        for (float x : feature.offsets) kind->build(AddSite(slot, std::string(kind->name), chunk, percent, x));
    }
}

void PieceMaker::AddResetPoints(const Chunk& chunk) const {
    Node& group = chunk.node().AddChild("SoftResetPoints");
    const auto add = [&](double percent) {
        Node& point = AddSite(group, "Reset Point", chunk, percent);
        point.Add<SplineProjector>();
        point.Add<SoftResetPoint>();
    };
    for (int repeat = 0; repeat < Repeats(); ++repeat) {
        // A point too near an obstacle moves on in steps of 25 until it is clear, and the next is
        // counted from there. On a length of 200 with an obstacle at 90 the points are 0 and 115.
        // One pushed past the end is dropped.
        for (float at = 0; at < design.length - kResetClearance; at += kResetSpacing) {
            while (!IsClear(at)) at += kResetClearance;
            if (at < design.length) add((repeat + at / design.length) / Repeats());
        }
    }
    // A car only finds its reset point by one that lies ahead of it.
    if (design.form == Form::Finish) add(1);
}

// Exactly 25 away counts as clear. Distances are those of the design; a repeat on a stretched
// piece is at least as long as the design, so the real gap is no smaller.
bool PieceMaker::IsClear(float at) const {
    return std::ranges::none_of(design.features, [&](const FeatureDesign& feature) {
        return feature.kinds.front()->group == FeatureKind::Group::Obstacles &&
               std::abs(feature.at - at) < kResetClearance;
    });
}

void PieceMaker::AddFallZone(const Chunk& chunk) const {
    constexpr float kWidth = 500, kThickness = 20, kOverlap = 20;
    const float length = static_cast<float>(chunk.length) * Stretch();
    // Measured from the first point, which is at -100 on a finish piece. A plain piece 100 long
    // has its middle at 50 and a box from -10 to 110, so the zones of neighbours in line overlap
    // and leave no slot between them.
    const float middle = chunk.spComputer->LocalPath()->Points().front().z + length / 2;
    Node& zone = chunk.node().AddChild("Fall Zone", {0, setting.world.seaLevel.value_or(-kFallDepth), middle});
    zone.SetTag(Tags::kSoftReset);
    // Lowered by half its thickness, so that its top lies at sea level, or at -16 where there is
    // no sea.
    zone.Add<BoxCollider>(Vec3(kWidth, kThickness, length + kOverlap), kUp * (-kThickness / 2)).SetTrigger();
    if (setting.world.seaLevel) zone.Add<SoftReset>();
}

// The verges' collider is on the piece's own node: that is how a car is known to be off the road.
void PieceMaker::AddVerges(const Chunk& chunk) {
    // Counted from kBarrierX, the walls run from 5.5 to 13.5 and this floor goes on to 15, so
    // there is ground under their whole width.
    constexpr float kFarEdge = kBarrierX + kDriftVerge + 10;
    constexpr float kWallThickness = 8;
    Node& piece = chunk.node();
    piece.SetLayer(Layers::kChunk);
    SplineMesh& verges = piece.Add<SplineMesh>();
    verges.colliderProfiles = {{{-kFarEdge, 0}, {-kBarrierX, 0}}, {{kBarrierX, 0}, {kFarEdge, 0}}};
    verges.SetSpline(chunk.spComputer);

    // A length of 200 gives 4 walls a side, centred at 25, 75, 125 and 175; being 55 long, each
    // overlaps the next by 5.
    const int count = RoundToInt(static_cast<float>(chunk.length) / kStretchLength);
    const float wallX = kBarrierX + kDriftVerge + kWallThickness / 2 + 0.5f;
    for (int i = 0; i < count; ++i) {
        for (float x : {-wallX, wallX}) {
            Node& wall = AddSite(piece, "Reset Wall", chunk, (i + 0.5) / count, x);
            wall.SetLayer(Layers::kDefault);
            site::AddTrigger(wall, Tags::kSoftReset, {kWallThickness, 10, kStretchLength + 5});
            wall.Add<SoftResetWall>();
        }
    }
}

void PieceMaker::AddFinish(Chunk& chunk) {
    chunk.isFinishLine = true;
    chunk.node().Attach(MakeFinishZone());
    // The road begins 100 before the origin, so the line is 150 into the piece.
    chunk.finishLinePos = chunk.node().AddChild("Finish Line", kForward * kFinishLineZ);
    // Its up axis points back along the road.
    chunk.finishLinePos->SetLocalEuler({90, 180, 0});
    chunk.finishLinePos->Add<SplineProjector>();
}

void ShowIdleStretch(Node& node, StretchModel model, Setting setting, int scenery) {
    // Surface and trim share district and scenery, so the node's name is what tells their meshes
    // apart. The two nodes must not be given the same name.
    const auto name = fmt::format("track/idle-{}-{}-{}", setting.district.name, node.Name(), scenery);
    node.Add<MeshRenderer>(Mesh::Shared(name, [model, setting, scenery](MeshBuilder& mesh) {
        const auto line = std::make_shared<Path>(std::vector{Vec3(0), kForward * kStretchLength});
        model(mesh, {line, 0, kStretchLength}, setting, scenery, 0);
    }));
}

}  // namespace

Template IdlePiece(Setting setting) {
    // The counter lives in the closure and runs on from piece to piece. With two stretches to a
    // piece, the first shows sceneries 1 and 2, the second 3 and 4, the third 0 and 1.
    return [setting, scenery = 0]() mutable -> Node& {
        constexpr float kLength = kIdlePieceLength;
        constexpr Vec3 kSlab{60, 4, kLength};
        Node& piece = Node::Create("Idle Piece");
        AddChunk(piece, {Vec3(0), kForward * kLength});
        for (float z = 0; z < kLength; z += kStretchLength) {
            scenery = (scenery + 1) % kIdleSceneries;
            Node& stretch = piece.AddChild("Stretch", kForward * z);
            stretch.SetLayer(Layers::kChunk);
            ShowIdleStretch(stretch, ModelRoadStretch, setting, scenery);
            Node& trim = piece.AddChild("Trim", kForward * z);
            trim.SetLayer(Layers::kRoadDetail);
            ShowIdleStretch(trim, ModelRoadTrim, setting, scenery);
        }
        Node& road = piece.AddChild("Road");
        MarkAsRoad(road);
        // One box under both stretches, lowered by half its height so that its top is at 0, level
        // with the road.
        road.Add<BoxCollider>(kSlab, Vec3(0, -kSlab.y / 2, kLength / 2));
        return piece;
    };
}

std::vector<Chunk_Data> RoadPieces(const std::vector<PieceDesign>& road, Setting setting, RaceMode mode,
                                   uint64_t seed) {
    std::vector<Chunk_Data> pieces;
    for (const PieceDesign& design : road) {
        // Nothing is built yet: the maker is stored as the template. The size is read before the
        // push, so it is this piece's index, and the seeds of up to 100 pieces stay apart from
        // those of the next race seed.
        pieces.push_back({.name = std::string(EnumName(design.form)),
                          .chunk = PieceMaker{design, setting, mode, seed * 100 + pieces.size()},
                          .splineProps = {.active = design.form == Form::Winding,
                                          .length = RoundToInt(design.length),
                                          .pointCount = kWindingPoints,
                                          .xAxis = {-design.sway, design.sway},
                                          .yAxis = {-design.rise, design.rise}}});
    }
    return pieces;
}

}  // namespace vantorq
