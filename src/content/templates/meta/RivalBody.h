#pragma once

#include <vector>

#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Component.h"

namespace vantorq {

class MeshRenderer;
struct CarModel;

/// A body on four loose wheels, for a car of the idle road that may look like any of the catalogue's.
struct RivalBody {
    /// Builds it on `node`, which stands on the ground under the car's centre.
    RivalBody(Node& node, const MeshPtr& wheelMesh);

    /// `shell` is one of the model's bodies without wheels.
    void Wear(const CarModel& model, const MeshPtr& shell) const;

    Ref<MeshRenderer> renderer;
    std::vector<Ref<Node>> wheels;
};

}  // namespace vantorq
