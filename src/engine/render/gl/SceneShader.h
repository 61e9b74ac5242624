#pragma once

#include <array>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/View.h"
#include "engine/render/gl/GlObjects.h"

namespace vantorq {

/// Sets up the GL for one draw of the scene. Each variant of the shader is compiled when first needed.
class SceneShader {
public:
    enum class Variant { Plain, Glossy, Textured };

    SceneShader();
    ~SceneShader();

    /// The view must outlive its draws.
    void SetView(const View& view);
    /// Leaves the depth state and the texture to the caller. `outline` blows the mesh up by that many pixels.
    void Prepare(Variant variant, const Mat4& model, const Material& material, float outline = 0);

private:
    struct Program;

    const View* view_ = nullptr;
    std::array<std::unique_ptr<Program>, 3> programs_;
};

}  // namespace vantorq
