/*
 * Sets up the race: collision rules, the player's car with its HUD and cameras, rivals, ranking,
 * drifting, pickups and the finish line. The player's car comes early because the cameras follow
 * from it and the ranking shares its spline projector. The "Race Spline" belongs to the track
 * step, which runs after this one, so whatever needs it fetches it through Later.
 */
#include "content/kit/Kit.h"
#include "content/kit/SortOrder.h"
#include "content/models/worlds/Road.h"
#include "content/panels/race/RaceMarkers.h"
#include "content/scenes/game/GameObjects.h"
#include "content/templates/race/Cameras.h"
#include "content/templates/race/FinishZone.h"
#include "content/templates/race/Pickups.h"
#include "content/templates/race/RaceCars.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/spline/SplineProjector.h"
#include "frame/shared/Layers.h"
#include "race/ai/AIManager.h"
#include "race/drift/DriftManager.h"
#include "race/flow/RaceManager.h"
#include "race/flow/RankManager.h"
#include "race/flow/RankUI.h"
#include "race/powerups/CollectibleManager.h"
#include "track/level/TrackChunkManager.h"

namespace vantorq {
namespace {

void SetLayerRules() {
    using namespace Layers;
    // Ghosts pass through cars, other ghosts and shields. Pairs not named in these rules, such as
    // two cars on kCar, keep the setting they had.
    Physics::IgnoreLayers(kGhost, {kCar, kGhost, kShield});
    Physics::IgnoreLayers(kNoCollCar, {kCar, kGhost, kShield});
    // The track's side walls are on kChunk, so a shield does not collide with them.
    Physics::IgnoreLayers(kShield, {kDefault, kChunk});
}

// The ghost curves are ordered from hard to easy. The first stays at 1 throughout, while the last
// starts at 0.9 and ends at 0.38. The fourth is made of straight lines: it climbs to 1.8 at 0.25,
// holds that until 0.55, then drops to 0.56 at 0.74 and 0.42 at the end.
void AddRivals(Node& parent) {
    auto& rivals = parent.AddChild("Rivals").Add<AIManager>();
    rivals.aiCarPrefab = MakeRivalCar;
    rivals.difficultyRandomness = 0.03f;
    rivals.aiCarColors = {Rgb(0x22c4ff), Rgb(0xffc526), Rgb(0xa05cff)};

    // Rivals stay on the player's heels for most of a race. The easier it is rated, the sooner they tire.
    // The slow rivals of an easy race get a stronger afterburner, or one pickup would shake them off for good.
    rivals.ghostCurves = {Curve::Constant(1),
                          {{0, 1}, {0.7f, 1}, {1, 0.7f}},
                          {{0, 1}, {0.6f, 0.9f}, {0.85f, 0.6f}, {1, 0.55f}},
                          Curve::Straight({{0, 1}, {0.25f, 1.8f}, {0.55f, 1.8f}, {0.74f, 0.56f}, {1, 0.42f}}),
                          {{0, 0.9f}, {0.3f, 0.7f}, {0.6f, 0.5f}, {1, 0.38f}}};
    // A quick starter, one who comes on in the middle and one who blows hot and cold: places change hands.
    rivals.fakeSpeedCurves = {{{0, 1.1f}, {0.3f, 1.04f}, {0.6f, 0.95f}, {1, 0.97f}},
                              {{0, 0.97f}, {0.4f, 1.07f}, {0.7f, 1}, {1, 0.95f}},
                              {{0, 1.04f}, {0.25f, 0.95f}, {0.55f, 1.05f}, {1, 0.96f}}};
}

void AddDriftManager(SceneBuilder& scene, Node& parent) {
    auto& drift = parent.Add<DriftManager>();
    scene.Link(drift.obstacleManager);
    drift.roadMesh = ModelDriftSurface;
    drift.roadMat.color = Rgb(0x343a4e);
    drift.sideRoadMat.color = palette::kOrange;
    SplineMesh& road = parent.AddChild("Drift Surface").Add<SplineMesh>();
    drift.roadSplineMesh = road;
    // AddTrackObjects has not made the spline yet when this line is reached, so looking it up here
    // directly would come too early.
    scene.Later([&road] { road.SetSpline(SceneBuilder::Require("Race Spline")->Get<Spline>()); });
}

void AddPickupManager(Node& parent) {
    // Turns a type into a maker for pickups of that type. The inner lambda copies the type, since
    // the parameter is gone by the time a pickup is made. The written return type keeps the result
    // a reference; plain deduction would drop it and try to return a Node by value.
    const auto pickup = [](CollectibleType type) { return [type]() -> Node& { return MakePickup(type); }; };
    auto& pickups = parent.Add<CollectibleManager>();
    pickups.collectibleNOS = pickup(CollectibleType::NOS);
    pickups.collectibleShield = pickup(CollectibleType::Shield);
    pickups.collectibleRocket = pickup(CollectibleType::Rocket);
    pickups.collectibleParent = parent.AddChild("Pickups");
}

}  // namespace

void AddRaceObjects(SceneBuilder& scene) {
    SetLayerRules();
    Node& hud = scene.Add(kit::MakeCanvas("Car HUD", SortOrder::kRaceHud));
    Node& player = scene.Add(MakePlayerCar(scene, hud));
    SplineProjector& projector = *player.Get<SplineProjector>();
    // Put off for the same reason as the drift surface: the track comes after the car.
    scene.Later([&projector] { projector.SetSpline(SceneBuilder::Require("Race Spline")->Get<Spline>()); });
    AddGameCameras(scene, player);

    Node& race = scene.AddRoot("Race");
    race.Add<RaceManager>();
    AddDriftManager(scene, race);
    auto& ranks = race.Add<RankManager>();
    ranks.playerRank = AddPlayerRank(hud);
    // The rank display reads the same projector as the player's car, so both go by one position on
    // the spline. The display must be assigned first, as this line reaches through it.
    ranks.playerRank->projector = projector;
    AddRivals(race);
    AddPickupManager(race);
    scene.Add(MakeFinishLineDetector());
}

}  // namespace vantorq
