/*
 * Turns a fixed table of models into builders of traffic cars. MakeTraffic takes the density and
 * cooldown from the design and adds one builder for each row; every run of a builder creates a new
 * node with its own body, follower and driving values.
 */
#include "content/templates/track/Traffic.h"

#include "content/models/cars/CarModel.h"
#include "content/templates/track/Site.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/BlobShadow.h"
#include "engine/spline/SplineFollower.h"
#include "frame/shared/Tags.h"
#include "track/obstacles/KnockedClear.h"
#include "track/traffic/TrafficCar.h"

namespace vantorq {
namespace {

struct TrafficModel {
    int carId;
    Color paint;
    float speed;
};

constexpr TrafficModel kModels[]{
    {1, Rgb(0xffc61a), 22}, {2, Rgb(0xf4f6fb), 24}, {3, Rgb(0x3fb56a), 20},
    {4, Rgb(0x5fb8f0), 18}, {5, Rgb(0xf2708f), 23}, {6, Rgb(0xb79cf2), 21},
};

Node& MakeTrafficCar(const TrafficModel& model) {
    constexpr float kMass = 700;
    const CarModel& looks = GetCarModel(model.carId);
    Node& node = Node::Create("Traffic Car");
    node.Add<MeshRenderer>(looks.traffic, Material{.color = model.paint});
    node.Add<BlobShadow>(Vec2(looks.size.x, looks.size.z));
    // MakeLoose sets the body to start asleep and adds the KnockedClear that is fetched next, so
    // it has to run before both are changed.
    site::MakeLoose(node, Tags::kTrafficCar, looks.size, kMass).startsAsleep = false;
    node.Get<KnockedClear>()->vanishes = false;
    node.Add<SplineFollower>();

    TrafficCar& car = node.Add<TrafficCar>();
    car.maxSpeed = model.speed;
    car.acceleration = 1.5f;
    car.brakeDistance = 14;
    return node;
}

}  // namespace

TrafficData MakeTraffic(TrafficDesign design) {
    TrafficData traffic{design.density, design.cooldown};
    // The builders keep a reference to their row, which stays valid because kModels has static
    // storage.
    for (const TrafficModel& model : kModels)
        traffic.cars.emplace_back([&model]() -> Node& { return MakeTrafficCar(model); });
    return traffic;
}

}  // namespace vantorq
