/*
 * Makes a car body that can change its looks: the constructor builds the nodes once, and Wear only
 * swaps the mesh, the materials and the wheels' placing.
 */
#include "content/templates/meta/RivalBody.h"

#include "content/models/cars/CarModel.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/BlobShadow.h"

namespace vantorq {

RivalBody::RivalBody(Node& node, const MeshPtr& wheelMesh) : renderer(node.Add<MeshRenderer>()) {
    node.Add<BlobShadow>(Vec2(2.2f, 4.6f));
    // The count comes from the model's own array, so Wear can use one index for both.
    wheels.resize(std::tuple_size_v<decltype(CarModel::wheels)>);
    for (Ref<Node>& wheel : wheels) {
        wheel = node.AddChild("Wheel");
        wheel->Add<MeshRenderer>(wheelMesh);
    }
}

void RivalBody::Wear(const CarModel& model, const MeshPtr& shell) const {
    renderer->mesh = shell;
    renderer->materials = model.Materials();
    for (size_t i = 0; i < wheels.size(); ++i) {
        wheels[i]->SetLocalPosition(model.wheels[i].position);
        wheels[i]->SetLocalEuler(model.wheels[i].euler);
        wheels[i]->SetScale(model.wheels[i].scale);
    }
}

}  // namespace vantorq
