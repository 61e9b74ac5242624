#pragma once

#include <span>

#include "engine/scene/Component.h"

namespace vantorq {

class Label;
class MeshRenderer;

/// Shows how heavy a set of meshes is.
class GeometryStats : public Component {
public:
    Ref<Label> tmp;

    void ProcessMeshFilters(std::span<MeshRenderer* const> meshFilters);
    void UpdateStats(int totalVertexCount, int objCount, int avgVertexCount);
};

}  // namespace vantorq
