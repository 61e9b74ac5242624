#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/pictures/Bitmap.h"

namespace vantorq {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// Models in studio light on a clear background, framed to fill their picture.
struct Still {
    struct Model {
        MeshPtr mesh;
        std::vector<Material> materials{1};
        Mat4 placement{1};
    };

    std::vector<Model> models;
    /// The Euler angles of the camera.
    Vec3 viewAngles;
    float fieldOfView = 24;
    /// The share of the picture that the models span, in the direction in which they reach furthest.
    float fill = 0.96f;
    /// Works on the finished picture; may be left out.
    std::function<void(Bitmap&)> retouch;
};

/// A picture for materials and the UI. Nothing is read or drawn until it is first shown, so making one costs nothing.
/// Texture coordinates run from (0, 0) at the top left.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    using Painter = std::function<Bitmap()>;
    /// Nothing for a camera's target.
    using Source = std::variant<std::monostate, Painter, Still>;

    /// Shared: the same arguments give the same texture.
    static TexturePtr Svg(const std::string& asset, int width, int height);
    static TexturePtr Painted(Painter painter);
    static TexturePtr OfStill(Still still, int width, int height);
    /// For a camera to draw into.
    static TexturePtr Target(int width, int height);

    Texture(Source source, glm::ivec2 size) : source_(std::move(source)), size_(size) {}

    /// In pixels. Asking an SVG or a painted texture makes it load.
    glm::ivec2 Size() const;
    const Source& GetSource() const { return source_; }
    /// Runs the painter, which the texture must have. A picture that cannot be read comes out as one clear pixel.
    Bitmap Paint() const;

    // Set these before the texture is first shown.
    /// Coordinates beyond 0..1 wrap round.
    bool repeats = false;
    /// Keeps it smooth when it is drawn much smaller than it is, at a price on a software driver.
    bool mipmaps = true;

private:
    Source source_;
    mutable glm::ivec2 size_;
};

}  // namespace vantorq
