/*
 * Assembles a car's body and wheels as node trees from model data. MakeCarBody gives the root its
 * mesh, collider and CarBody, then hangs the mounts and a placement table under it. The model's
 * mounts are relative to the body, and AddPlacement shifts some of them into the space of the
 * whole build.
 */
#include "content/templates/cars/CarBodyTemplate.h"

#include "content/models/cars/CarModel.h"
#include "content/models/parts/PartModels.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "frame/shared/Layers.h"
#include "frame/shared/Tags.h"
#include "merge/car/CarBody.h"
#include "merge/car/TransformDataManager.h"

namespace vantorq {
namespace {

// Where the body sits in the build; adding it turns a place on the body into one in the build.
constexpr Vec3 kBodyInBuild{0, 0, -kBodySetback};
/// The collider ends this far above the road, so that only the wheels carry the car.
constexpr float kGroundClearance = 0.4f;

TransformData InBody(const Mount& mount) {
    return {mount.position, mount.euler, mount.scale};
}

TransformData InBuild(const Mount& mount) {
    return {mount.position + kBodyInBuild, mount.euler, mount.scale};
}

std::vector<ModTransformData> ForEveryLevel(std::vector<TransformData> placements) {
    // Uses the vector's count-and-value constructor: every level gets a copy of the same
    // placements, with the entry's first member left empty.
    return {kPartLevelCount, {{}, std::move(placements)}};
}

void AddPlacement(Node& body, const CarModel& model) {
    auto& data = body.AddChild("Placement").Add<TransformDataManager>();
    data.TransformData_Base_Pos = kBodyInBuild;
    // These three stay relative to the body, while wheels, lights, engine, exhausts and spoiler
    // below are relative to the build.
    data.TransformData_Nos_Pos = InBody(model.nos);
    data.TransformData_Rocket_Pos = InBody(model.rocket);
    data.TransformData_SpeedBooster_Pos = InBody(model.speedBooster);
    for (int i = 0; i < TirePositionData::kWheelCount; ++i) {
        data.transformData_tires[i] = InBuild(model.wheels[i]);
        // Whoever mounts a left wheel turns it round; its physics wheel must point straight ahead.
        data.transformData_tires[i].localEuler = {};
    }
    data.transformData_breakLights = {InBuild(model.brakeLights[0]), InBuild(model.brakeLights[1])};
    data.transformData_engines = ForEveryLevel({InBuild(model.engine)});
    data.transformData_exhausts = ForEveryLevel({InBuild(model.exhausts[0]), InBuild(model.exhausts[1])});
    data.transformData_spoilers = ForEveryLevel({InBuild(model.spoiler)});
}

Node& AddMount(Node& body, std::string name, const Mount& mount) {
    Node& node = body.AddChild(std::move(name));
    InBody(mount).ApplyTransform(node);
    return node;
}

}  // namespace

Node& MakeCarBody(int carId) {
    const CarModel& model = GetCarModel(carId);
    Node& root = Node::Create("Car Body");
    root.SetLayer(Layers::kCar);
    root.SetTag(Tags::kCar);
    root.Add<MeshRenderer>(model.body, model.Materials());
    const float height = model.size.y - kGroundClearance;
    // The box's centre lies half its height above the clearance, so its top meets the model's. A
    // car 1.4 high gets a box of 1.0 centred at 0.9, from 0.4 to 1.4.
    root.Add<BoxCollider>(Vec3(model.size.x, height, model.size.z), kUp * (kGroundClearance + height / 2));

    auto& body = root.Add<CarBody>();
    // Ids count from 1 and the index from 0.
    body.index = carId - 1;
    // These are positions in the material list given to the renderer above, so they must follow
    // its order.
    body.highlightMaterialIndex = CarModel::kPaintMaterial;
    body.tailLightIndex = CarModel::kTailLightMaterial;
    body.tailLightColor = Rgb(0xff3020);
    body.nosBase = AddMount(root, "Nos Mount", model.nos);
    body.rocketBase = AddMount(root, "Rocket Mount", model.rocket);
    AddPlacement(root, model);
    return root;
}

Node& MakeWheel(int tireLevel) {
    Node& wheel = Node::Create("Wheel");
    wheel.Add<MeshRenderer>(PartMesh(MergeType::Tires, tireLevel));
    return wheel;
}

}  // namespace vantorq
