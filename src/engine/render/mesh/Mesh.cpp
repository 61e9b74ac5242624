/*
 * Builds a mesh's data from its recipe when it is first asked for, and keeps one mesh for each
 * shared name.
 */
#include "engine/render/mesh/Mesh.h"

#include <unordered_map>
#include <utility>

#include "engine/render/mesh/MeshBuilder.h"

namespace vantorq {

int MeshData::TriangleCount() const {
    size_t indices = 0;
    for (const auto& section : sections) indices += section.size();
    return static_cast<int>(indices / 3);
}

MeshPtr Mesh::Shared(const std::string& name, Recipe recipe) {
    // Holds a reference to each mesh, so shared ones outlive their users.
    static std::unordered_map<std::string, MeshPtr> meshes;
    MeshPtr& mesh = meshes[name];
    if (!mesh) mesh = From(std::move(recipe));
    return mesh;
}

MeshPtr Mesh::From(Recipe recipe) {
    return std::make_shared<Mesh>(std::move(recipe));
}

MeshPtr Mesh::WithStandIn(Recipe recipe, Recipe plainer, float distance) {
    auto mesh = std::make_shared<Mesh>(std::move(recipe));
    mesh->standIn_ = From(std::move(plainer));
    mesh->standInDistance_ = distance;
    return mesh;
}

const MeshData& Mesh::Data() const {
    if (!data_) {
        MeshBuilder builder;
        // Taking the recipe out frees its captures once it has run. An empty recipe gives an empty
        // mesh.
        if (const Recipe recipe = std::exchange(recipe_, nullptr)) recipe(builder);
        data_ = builder.Finish();
    }
    return *data_;
}

}  // namespace vantorq
