#pragma once

#include <array>

#include "engine/render/Environment.h"
#include "engine/render/mesh/Mesh.h"

namespace vantorq {

class Camera;

/// One look at the scene: from where, through what lens, and in what light.
class View {
public:
    View(const Node::Pose& pose, const Mat4& projection, Vec2 pixels, const Lighting& light);
    explicit View(const Camera& camera);

    /// False only for a box that lies wholly outside the view.
    bool Sees(const Bounds& box) const;

    Node::Pose eye;
    Mat4 viewProjection;
    Vec2 pixelSize;
    Lighting lighting;
    /// Textures keep their top row first, so a view that draws into one is upside down.
    bool upsideDown;

private:
    std::array<Vec4, 6> planes_;
};

/// Turns a projection upside down.
Mat4 ForTexture(const Mat4& projection);
/// The box along the world's axes round a placed box.
Bounds Placed(const Bounds& box, const Mat4& placement);

}  // namespace vantorq
