#include "content/templates/cars/CarBuild.h"

#include "content/models/parts/PartModels.h"
#include "content/templates/cars/CarEffects.h"
#include "content/templates/cars/CarMotions.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "merge/car/CarModifier.h"
#include "merge/visuals/ExhaustEngine.h"

namespace vantorq {
namespace {

/// A place for one level's model. A car has hundreds of these and shows a few, so each is filled when first shown.
class PartSocket : public Component {
public:
    PartSocket(MergeType type, int level, bool throbs) : type_(type), level_(level), throbs_(throbs) {}

private:
    void Awake() override {
        Node& model = Node::Create("Model");
        model.SetLayer(node().GetLayer());
        model.Add<MeshRenderer>(PartMesh(type_, level_));
        if (type_ == MergeType::Exhaust) AddExhaustSmoke(model, ExhaustTip(level_));
        if (throbs_) {
            auto& throb = model.Add<ExhaustEngine>();
            throb.blendKeyCount = kPartPulseCount;
            throb.duration = 0.8f;
            throb.interval = 0.06f;
        }
        node().Attach(model);
    }

    MergeType type_;
    int level_;
    bool throbs_;
};

/// The models of one kind of part, all hidden, each made of one node under each of `parents`.
std::vector<Modification> AddModels(const std::vector<Node*>& parents, MergeType type, bool throbs) {
    std::vector<Modification> models;
    for (int level = type == MergeType::Tires ? 0 : 1; level <= kPartLevelCount; ++level) {
        Modification& model = models.emplace_back();
        for (Node* parent : parents) {
            Node& socket = parent->AddChild("Part");
            socket.SetActive(false);
            socket.Add<PartSocket>(type, level, throbs);
            model.mods.emplace_back(socket);
        }
    }
    return models;
}

}  // namespace

CarBuild AddCarBuild(Node& car, CarRole role) {
    const Vec3 buildOrigin = kForward * kBodySetback;
    Node& holder = car.AddChild("Build Holder");
    if (role != CarRole::Rival) AddCarAnimator(holder);
    if (role == CarRole::Shop) AddSkillShowcases(holder);

    Node& root = holder.AddChild("Build", buildOrigin);
    CarBuild build{root.Add<CarModifier>(), root.AddChild("Wheels"), {}, {}, {}};
    Node& physicsWheels = car.AddChild("Wheel Colliders", buildOrigin);
    std::vector<Node*> hubs;
    for (int i = 0; i < TirePositionData::kWheelCount; ++i) {
        // Until a body places them, the wheels stand where they would on an ordinary car.
        const Vec3 corner{TirePositionData::IsLeft(i) ? -0.95f : 0.95f, kWheelRadius, i < 2 ? 1.45f : -1.45f};
        Node& tire = build.wheels.AddChild("Tire", corner - buildOrigin);
        hubs.push_back(&tire.AddChild("Hub"));
        if (TirePositionData::IsLeft(i)) hubs.back()->SetLocalEuler({0, 180, 0});
        build.tires.emplace_back(tire);
        build.calipers.emplace_back(build.wheels.AddChild("Caliper", corner - buildOrigin));
        build.colliders.emplace_back(physicsWheels.AddChild("Wheel Collider", corner - buildOrigin));
    }

    CarModifier& modifier = build.modifier;
    Node& parts = root.AddChild("Parts");
    const bool isPlayer = role == CarRole::Player;
    modifier.engines = AddModels({&parts}, MergeType::Engine, isPlayer);
    modifier.exhausts = AddModels({&parts, &parts}, MergeType::Exhaust, isPlayer);
    modifier.spoilers = AddModels({&parts}, MergeType::Spoilers, false);
    modifier.tires = AddModels(hubs, MergeType::Tires, false);
    // Only the player can be left on bare metal.
    modifier.tires[isPlayer ? 0 : 1].SetActive(true);
    modifier.brakeLights = {root.AddChild("Brake Light"), root.AddChild("Brake Light")};
    if (isPlayer) modifier.modEquipParticles = {AddEquipSparkles(root)};
    return build;
}

}  // namespace vantorq
