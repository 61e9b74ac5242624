#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace vantorq {

class Mesh;
class MeshBuilder;

using MeshPtr = std::shared_ptr<const Mesh>;

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    glm::u8vec4 color{255};
    /// Gloss, glow and tint as in Surface, and how far the colour is added to what is behind; each 0..255.
    glm::u8vec4 finish{0, 0, 255, 0};

    bool operator==(const Vertex&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 min, max;

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
};

/// Triangles, clockwise seen from outside.
struct MeshData {
    std::vector<Vertex> vertices;
    /// The indices of each section. A section is one draw, with the renderer's material of the same number.
    std::vector<std::vector<uint32_t>> sections;
    /// For each blend shape, how far each vertex moves at full weight.
    std::vector<std::vector<Vec3>> blendShapes;
    Bounds bounds;
    /// Whether any vertex has gloss.
    bool glossy = false;

    int TriangleCount() const;
};

/// A shape that never changes. One made from a recipe is built only when first drawn or asked for its data, so a
/// template can name a mesh for nothing. A recipe must therefore capture by value.
class Mesh {
public:
    using Recipe = std::function<void(MeshBuilder&)>;

    /// The one mesh of that name for the whole process; only the first recipe given for a name is used.
    static MeshPtr Shared(const std::string& name, Recipe recipe);
    /// A mesh that dies with its last user.
    static MeshPtr From(Recipe recipe);

    /// A mesh that gives way to a plainer one when it is at least that far from the camera.
    static MeshPtr WithStandIn(Recipe recipe, Recipe plainer, float distance);

    explicit Mesh(Recipe recipe) : recipe_(std::move(recipe)) {}
    /// Is not built merely to be culled, since it promises to stay within `roughBounds`.
    Mesh(Recipe recipe, Bounds roughBounds) : recipe_(std::move(recipe)), roughBounds_(roughBounds) {}
    explicit Mesh(MeshData data) : data_(std::move(data)) {}

    const MeshData& Data() const;
    const Bounds& CullingBounds() const { return !data_ && roughBounds_ ? *roughBounds_ : Data().bounds; }
    /// What to draw in this mesh's place at that distance; null for the mesh itself.
    const MeshPtr* StandInAt(float distance) const {
        return standIn_ && distance >= standInDistance_ ? &standIn_ : nullptr;
    }
    int VertexCount() const { return static_cast<int>(Data().vertices.size()); }
    int TriangleCount() const { return Data().TriangleCount(); }

private:
    mutable Recipe recipe_;
    mutable std::optional<MeshData> data_;
    std::optional<Bounds> roughBounds_;
    MeshPtr standIn_;
    float standInDistance_ = 0;
};

}  // namespace vantorq
