#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/View.h"

namespace vantorq {

class Camera;
class MeshRenderer;
class Outline;

/// One section of a mesh, placed in the world. It points into its renderer, and is good for one frame.
struct DrawItem {
    const MeshPtr* mesh;
    size_t section;
    const Material* material;
    Mat4 placement;
    std::span<const float> blendWeights;
    const Outline* outline = nullptr;
    /// What the list is ordered by.
    float distance = 0;
};

/// The meshes that a camera sees, in the order in which they are best drawn.
class DrawList {
public:
    void Gather(const Camera& camera, const View& view);

    /// Near to far, so that hidden pixels are never shaded.
    std::vector<DrawItem> opaque;
    /// Opaque, and within an outline.
    std::vector<DrawItem> outlined;
    /// Far to near.
    std::vector<DrawItem> seeThrough;

private:
    /// `opacity` below 1 draws it see-through.
    void Add(const MeshRenderer& renderer, const Mat4& placement, const Bounds& bounds, Vec3 eye, float opacity);

    /// The materials of the meshes that fade with distance, for this frame. A deque keeps them where they are.
    std::deque<Material> faded_;
};

}  // namespace vantorq
