/*
 * Builds the sights along a road, each function filling the site it is given with models, triggers
 * and the components that move them. Still pieces such as the gantries need only a model. Moving
 * ones hand their child nodes to a component, which then drives them, so the nodes must stay under
 * the site for as long as that component runs. The tunnel also affects the drive itself, through
 * triggers on the car's path.
 */
#include "content/templates/track/Landmarks.h"

#include <array>

#include "content/models/track/LandmarkModels.h"
#include "content/templates/race/Cameras.h"
#include "content/templates/track/Site.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/render/pictures/Texture.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplineMesh.h"
#include "frame/shared/Tags.h"
#include "race/contacts/TrackTriggers.h"
#include "track/props/Automation.h"
#include "track/props/BoundsParent.h"
#include "track/props/GlowController.h"
#include "track/props/Helicopter.h"
#include "track/props/PresserController.h"
#include "track/props/RoadRandomizer.h"
#include "track/road/ClampArea.h"
#include "track/traffic/Train.h"
#include "track/traffic/TrainSpawner.h"

namespace vantorq {
namespace features {
namespace {

using namespace site;
namespace models = landmarkModels;

// The number of colours also sets the number of gondolas on the big wheel, so a seventh colour
// would add a seventh gondola and close up the spacing.
constexpr std::array kFairColors{Rgb(0xf23a3a), Rgb(0xffc21f), Rgb(0x22b8f0),
                                 Rgb(0x3fd06a), Rgb(0xff7fb0), Rgb(0x8d5cf6)};

// Passed to the train spawner as a function, so each call has to return a complete carriage with
// its own follower.
Node& MakeCarriage() {
    Node& carriage = Node::Create("Carriage");
    Show(carriage, "carriage", models::Carriage);
    SplineFollower& follower = carriage.Add<SplineFollower>();
    follower.loops = true;
    carriage.Add<Train>().follower = follower;
    return carriage;
}

// A thin gate across the road, 20 wide, 30 high and 1 deep, so the change comes at one place along
// the road and not over a stretch.
void AddYawDamping(Node& site, float z, float damping) {
    Node& gate = site.AddChild("Yaw Damping", kForward * z);
    AddTrigger(gate, Tags::kYawDamping, {20, 30, 1});
    gate.Add<YawDampingTrigger>().yawDamping = damping;
}

void ModelFlags(MeshBuilder& mesh, const PathSpan& line) {
    constexpr int kFlags = 18;
    for (int i = 0; i < kFlags; ++i) {
        const Vec3 from = line.At(line.Length() * i / kFlags).position,
                   to = line.At(line.Length() * (i + 1) / kFlags).position;
        const Vec3 tip = (from + to) / 2.f - kUp * 1.4f;
        // The triangle is added in both windings so that the flag shows from behind as well.
        mesh.Glow(kFairColors[i % kFairColors.size()]).Triangle(from, to, tip).Triangle(to, from, tip);
    }
    for (float end : {0.f, line.Length()}) {
        const Vec3 top = line.At(end).position;
        // The pole takes x and z from the end of the line but starts at a height of -1, so its
        // foot is sunk below the origin's level.
        mesh.Paint(kWhite).Cylinder({top.x, -1, top.z}, top + kUp * 0.5f, 0.2f, 5);
    }
}

}  // namespace

void StartGantry(Node& site) {
    Show(site, "start-gantry", models::StartGantry);
}

void DriftGantry(Node& site) {
    StartGantry(site);
    // Scales the whole site, so whatever else is put under it is widened by 1.48 too.
    site.SetScale({1.48f, 1.1f, 1});
}

void StartGrid(Node& site) {
    Show(site, "start-grid", models::StartGrid);
}

void Tunnel(Node& site) {
    static constexpr int kHoops = 7;
    // Seven hoops have six gaps, so the length is 60 and the last hoop stands exactly at the end.
    static constexpr float kSpacing = 10, kLength = (kHoops - 1) * kSpacing;
    const auto hoops = [](MeshBuilder& mesh) {
        for (int i = 0; i < kHoops; ++i) mesh.At(kForward * (i * kSpacing), [&] { models::Hoop(mesh); });
    };
    GlowController& glow = site.Add<GlowController>();
    glow.renderer = Show(site, "tunnel", hoops, {.color = Rgb(0x202050)});
    glow.delay = 0.8f;
    glow.startColor = Rgb(0x20e0ff);
    glow.endColor = Rgb(0xff3fb4);

    // Inside, the car is held straighter and the camera follows it more closely.
    AddTrigger(site, Tags::kClampArea, {20, 13, kLength}, kLength / 2);
    ClampArea& area = site.Add<ClampArea>();
    area.clampValuesX = area.clampValuesZ = {-5, 5};
    area.clampValuesY = {-25, 25};
    AddYawDamping(site, 0, 0.4f);
    // The entry gate sets 0.4, and this one, 60 units on, sets the chase camera's usual value. If
    // it were left out, nothing here would undo the first gate.
    AddYawDamping(site, kLength, kChaseYawDamping);
}

void Railway(Node& site) {
    Show(site, "viaduct", models::Viaduct);
    Node& line = site.AddChild("Line", kUp * models::kViaductHeight);
    // The line runs across the road, centred on the site, and is as long as the viaduct under it.
    line.Add<Spline>().SetLocalPoints({kRight * (-models::kViaductLength / 2), kRight * (models::kViaductLength / 2)});
    TrainSpawner& spawner = line.Add<TrainSpawner>();
    spawner.trainParent = MakeCarriage;
    spawner.trainCount = 16;
    spawner.trainSpeeds = 36;
    // The share of the line that one carriage takes up: a carriage of 10 on a line of 200 would
    // give 0.05. It must follow both lengths for the carriages to stay end to end.
    spawner.percentPlusVal = models::kCarriageLength / models::kViaductLength;
}

void Presses(Node& site) {
    PresserController& controller = site.Add<PresserController>();
    for (int i = 0; i < 4; ++i) {
        // The presses alternate between left and right, 9 units apart, and each starts 0.3 after
        // the one before, so the motion runs down the road as a wave.
        Node& press = site.AddChild("Press", {i % 2 == 0 ? -12.2f : 12.2f, 0, i * 9.f});
        controller.pressers.push_back(
            {.renderer = Show(press, "press", models::Press), .speed = 260, .delay = 0.35f, .startDelay = i * 0.3f});
    }
}

void Chopper(Node& site) {
    Node& craft = site.AddChild("Helicopter", {-7, 19, 0});
    craft.SetLocalEuler({0, 25, -6});
    Show(craft, "helicopter", models::Helicopter);
    Helicopter& helicopter = craft.Add<Helicopter>();
    helicopter.propellerSpeed = 900;
    helicopter.offset = {14, 2.5f, 0};
    helicopter.time = 3;

    helicopter.rotorMain = craft.AddChild("Rotor", {0, 2, 0});
    Show(*helicopter.rotorMain, "rotor", models::Rotor);
    helicopter.rotorRear = craft.AddChild("Tail Rotor", {-7, 1.4f, -0.3f});
    // The tail reuses the main rotor's mesh at quarter size, tipped on its side. The tilt is on a
    // child so that turning `rotorRear` does not overwrite it.
    Node& blades = helicopter.rotorRear->AddChild("Blades");
    blades.SetLocalEuler({-90, 0, 0});
    blades.SetScale(0.25f);
    Show(blades, "rotor", models::Rotor);
}

void BigWheel(Node& site) {
    Show(site, "wheel-stand", models::WheelStand);
    Node& wheel = site.AddChild("Wheel", kUp * models::kWheelHubHeight);
    Show(wheel, "big-wheel", models::BigWheel);

    Automation& automation = site.Add<Automation>();
    for (size_t i = 0; i < kFairColors.size(); ++i) {
        // The gondolas are spread evenly from the top of the wheel: with six colours they are 60
        // degrees apart.
        const Vec3 rim = AngleAxis(360.f * i / kFairColors.size(), kForward) * kUp * models::kWheelRadius;
        automation.rings.emplace_back(wheel.AddChild("Ring", rim));
        // The gondola hangs from the site and not from the wheel, so it does not turn over with
        // the rim. The ring under the wheel marks its place, and `rings` and `bodies` are filled
        // in the same order so that their indices pair up.
        Node& gondola = site.AddChild("Gondola", wheel.LocalPosition() + rim - kForward);
        Show(gondola, "gondola", models::Gondola, {.color = kFairColors[i]});
        automation.bodies.emplace_back(gondola);
    }
    // The loop ends at 360, which looks the same as 0, so it restarts without a jump. Each ring
    // turns back by the wheel's angle and so stays upright: at 90 degrees it gets -90.
    AddLoop(site, 0, 360, 16, false, [&wheel, &automation](float angle) {
        wheel.SetLocalEuler({0, 0, angle});
        for (Node* ring : automation.rings) ring->SetLocalEuler({0, 0, -angle});
    });
}

void ArrowBoards(Node& site) {
    const TexturePtr arrow = Texture::Svg("track/arrow.svg", 64, 64);
    arrow->repeats = true;
    const auto board = [](MeshBuilder& mesh) {
        // The picture is repeated 8 times over 48 units, one arrow for every 6, which is why the
        // texture must be set to repeat.
        mesh.Quad({0, 3.6f, 0}, {0, 3.6f, 48}, {0, 0.9f, 48}, {0, 0.9f, 0}, {8, 1});
    };
    // Both boards use the same flat mesh facing the same way, so one of them shows its back to the
    // road and the material has to be double-sided.
    for (float x : {-9.f, 9.f}) {
        Show(site.AddChild("Board", kRight * x), "arrow-board", board,
             {.unlit = true, .doubleSided = true, .texture = arrow});
    }
    site.Add<BoundsParent>().offsetSpeed = 3;
}

void Bunting(Node& site) {
    for (float z : {0.f, 14.f, 28.f}) {
        Node& line = site.AddChild("Bunting", kForward * z);
        Spline& spline = line.Add<Spline>();
        spline.SetLocalPoints({{-10, 13, 0}, {-5, 12, 0}, {0, 11.8f, 0}, {5, 12, 0}, {10, 13, 0}});
        line.Add<RoadRandomizer>().magnitude = 0.12f;
        SplineMesh& flags = line.Add<SplineMesh>();
        flags.shape = ModelFlags;
        flags.reach = Vec3(15);
        // The spline is set last, when the shape and reach that the mesh is made with are already
        // in place.
        flags.SetSpline(&spline);
    }
}

}  // namespace features

}  // namespace vantorq
