/*
 * Moves a car's wheels, parts, lights and skill mounts to the placements stored for one body, and
 * reads them back from the car into the same fields. Both directions find the car by climbing the
 * hierarchy, so the body has to be attached before either is of use. The mounts belong to the
 * player at first and are taken over when placements are applied; until then they are neither
 * placed nor gathered.
 */
#include "merge/car/TransformDataManager.h"

#include "merge/car/CarBody.h"
#include "merge/car/CarModifier.h"
#include "meta/shop/GarageManager.h"
#include "race/boosters/NosBase.h"
#include "race/boosters/RocketBase.h"
#include "race/boosters/SpeedBooster.h"
#include "race/drive/PlayerController.h"
#include "race/wheels/TireSpinner.h"

namespace vantorq {
namespace {

// Climbs to the EngineController above the part and comes down again to the TireSpinner, so the
// part must already hang below a car that has both.
TireSpinner& WheelsOf(const Node& part) {
    return *part.GetInParent<EngineController>()->node().GetInChildren<TireSpinner>();
}

}  // namespace

// The skill mounts move over from the old body before that is gone.
void TransformDataManager::TakeMounts() {
    // Runs to its end once at most. An early return below leaves carriesMounts_ unset, so a body
    // that is attached to the player later can still take the mounts.
    if (carriesMounts_ || GarageManager::instance) return;
    const auto* player = node().GetInParent<PlayerController>();
    const auto* body = node().GetInParent<CarBody>();
    if (!player || !body || !player->nosBase) return;

    // From here on the three references are set; the other methods use them only behind this flag.
    carriesMounts_ = true;
    nosBaseObj_ = player->nosBase->node();
    rocketBaseObj_ = player->rocketBase->node();
    speedBoosterObj_ = player->speedBooster->node();
    for (Node* mount : {nosBaseObj_, rocketBaseObj_, speedBoosterObj_}) {
        // The mounts arrive switched off, and nothing in this class switches them on again.
        mount->SetActive(false);
        mount->SetParent(&body->node());
    }
}

void TransformDataManager::ApplyTransformData() {
    auto* car = node().GetInParent<CarModifier>();
    if (!car) return;
    WheelsOf(node()).AssignTireTransform(transformData_tires);
    car->ApplyTransformData(MergeType::Engine, transformData_engines);
    car->ApplyTransformData(MergeType::Exhaust, transformData_exhausts);
    car->ApplyTransformData(MergeType::Spoilers, transformData_spoilers);
    car->ApplyBrakeLightData(transformData_breakLights);
    SkillsApplyTransformData();
}

void TransformDataManager::SkillsApplyTransformData() {
    TakeMounts();
    if (!carriesMounts_) return;
    TransformData_Nos_Pos.ApplyTransform(*nosBaseObj_);
    TransformData_Rocket_Pos.ApplyTransform(*rocketBaseObj_);
    TransformData_SpeedBooster_Pos.ApplyTransform(*speedBoosterObj_);
}

void TransformDataManager::GatherTransformData() {
    // Needs a body that is on a car: there is no early return here as there is in
    // ApplyTransformData.
    const CarModifier& car = *node().GetInParent<CarModifier>();
    transformData_tires = WheelsOf(node()).GetTireTransform();
    transformData_engines = car.GetTransformData(MergeType::Engine);
    transformData_exhausts = car.GetTransformData(MergeType::Exhaust);
    transformData_spoilers = car.GetTransformData(MergeType::Spoilers);
    transformData_breakLights = car.GetBrakeLightsTransformData();
    TransformData_Base_Pos = node().Parent()->LocalPosition();
    // Without the mounts, their stored placements keep the values they had.
    if (!carriesMounts_) return;
    TransformData_Nos_Pos = TransformData::Of(*nosBaseObj_);
    TransformData_Rocket_Pos = TransformData::Of(*rocketBaseObj_);
    TransformData_SpeedBooster_Pos = TransformData::Of(*speedBoosterObj_);
}

std::vector<Node*> TransformDataManager::GetTransforms() const {
    std::vector<Node*> nodes = node().GetInParent<CarModifier>()->GetAllTransforms();
    std::ranges::copy(WheelsOf(node()).GetTransforms(), std::back_inserter(nodes));
    return nodes;
}

}  // namespace vantorq
