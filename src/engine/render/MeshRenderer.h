#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Component.h"

namespace vantorq {

/// Shows a mesh at its node while enabled: `node.Add<MeshRenderer>(mesh)`.
class MeshRenderer : public Component {
public:
    /// The weight at which a blend shape is fully applied.
    static constexpr float kFullWeight = 100;

    explicit MeshRenderer(MeshPtr shape = nullptr, Material first = {})
        : mesh(std::move(shape)), materials{std::move(first)} {}
    MeshRenderer(MeshPtr shape, std::vector<Material> all) : mesh(std::move(shape)), materials(std::move(all)) {}

    Material& material() { return materials.at(0); }

    float BlendShapeWeight(int shape) const;
    /// A shape that the mesh does not have is kept but shows nothing.
    void SetBlendShapeWeight(int shape, float weight);
    const std::vector<float>& BlendShapeWeights() const { return weights_; }

    MeshPtr mesh;
    /// One for each section of the mesh; the last serves any further sections.
    std::vector<Material> materials;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<float> weights_;
};

}  // namespace vantorq
