/*
 * Assembles the showroom: a studio hall far below the road, a camera that looks at its turntable,
 * two particle effects and the panel. MakeShowroom puts the manager on the root first, then builds
 * the hall and stores what the manager has to drive, such as renderers, colours, effects and the
 * car's stand. The panel is added last and so receives a manager whose fields are filled.
 */
#include "content/templates/garage/Showroom.h"

#include "content/panels/garage/GaragePanels.h"
#include "content/templates/Emitters.h"
#include "content/templates/cars/CarBodyTemplate.h"
#include "content/templates/garage/Studio.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/BlobShadow.h"
#include "merge/car/TransformData.h"
#include "meta/showroom/GarageManager.h"

namespace vantorq {
namespace {

/// Far below the road, out of every other camera's sight.
constexpr Vec3 kHallPosition{0, -800, 0};

// A camera of its own keeps the level's weather out of the hall.
void AddCamera(Node& hall) {
    // Stands on the -z side, from which the studio is meant to be seen. LookAt takes a world
    // position, so the target just above the turntable is converted from the hall's space.
    Camera& camera = hall.AddChild("Showroom Camera", {0, 3.9f, -11.5f}).Add<Camera>();
    camera.node().LookAt(hall.TransformPoint({0, 0.6f, 0}));
    camera.fieldOfView = 54;
    // The f matters: 9 / 16 in whole numbers would be 0.
    camera.designAspect = 9 / 16.f;
    camera.lensShift = {0, 0.15f};
    camera.farClip = 50;
    camera.depth = 5;
    camera.clear = Camera::Clear::Color;
    camera.lighting = StudioLighting();
}

ParticleSystem& AddSparkles(Node& hall) {
    ParticleSystem& sparkles = AddBurstEmitter(hall, "Sparkles", {0, 0.3f, 0}, ParticleShape::Sparkle, 36);
    sparkles.duration = 0.1f;
    sparkles.emitter = ParticleSystem::Emitter::Circle;
    sparkles.radius = 2.2f;
    sparkles.speed = {0.2f, 1.2f};
    sparkles.gravity = -6;
    sparkles.lifetime = {0.4f, 0.9f};
    sparkles.size = {0.25f, 0.6f};
    sparkles.colors = {kWhite, Rgb(0xffe27a)};
    sparkles.additive = true;
    return sparkles;
}

ParticleSystem& AddFire(Node& hall) {
    ParticleSystem& fire = hall.AddChild("Fire", {0, -0.2f, 5}).Add<ParticleSystem>();
    // Pitched by -90 degrees, the node faces straight up, so the box lies flat behind the car, 11
    // wide and 0.5 deep.
    fire.node().SetLocalEuler({-90, 0, 0});
    fire.playOnAwake = false;
    // At 80 a second and a life of at most 0.9 seconds, about 72 flames are alive at once at the
    // most.
    fire.rateOverTime = 80;
    fire.emitter = ParticleSystem::Emitter::Box;
    fire.boxSize = {11, 0.5f, 0};
    fire.speed = {1.5f, 3.2f};
    fire.lifetime = {0.5f, 0.9f};
    fire.size = {0.9f, 1.7f};
    fire.stretch = 0.3f;
    fire.sizeOverLife = {{0, 0.6f}, {0.25f, 1}, {1, 0.2f}};
    fire.colors = {Rgb(0xff7a1f, 0.75f)};
    fire.endColor = kStudioRed;
    fire.additive = true;
    return fire;
}

}  // namespace

Node& MakeShowroom() {
    Node& root = Node::Create("Showroom");
    // The namespace tells this manager from the GarageManager of the shop, which the merge board's
    // item pool uses.
    auto& showroom = root.Add<VantorqGarage::GarageManager>();

    Node& hall = root.AddChild("Showroom Hall", kHallPosition);
    const Studio studio = AddStudio(hall);
    studio.turntable.SetLocalEuler({0, 232, 0});
    AddCamera(hall);
    showroom.garageMesh = studio.hall;
    showroom.spotMesh = studio.glow;
    showroom.emissionIndex = {Studio::kNeonMaterial};
    showroom.glowBlue = kStudioBlue;
    showroom.glowRed = kStudioRed;
    showroom.selectionFX = AddSparkles(hall);
    showroom.fireFX = AddFire(hall);

    // The shadow and the wheels hang from the stand, so they turn with the turntable.
    Node& stand = studio.turntable.AddChild("Car Stand");
    stand.Add<BlobShadow>(Vec2(2.3f, 4.7f));
    showroom.viewCarParent = stand;
    for (int i = 0; i < TirePositionData::kWheelCount; ++i) {
        showroom.wheels.emplace_back(stand.Attach(MakeWheel(0)));
    }

    AddShowroomPanel(showroom);
    return root;
}

}  // namespace vantorq
