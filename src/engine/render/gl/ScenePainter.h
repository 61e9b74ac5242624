#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/SkyDome.h"
#include "engine/render/effects/SpriteBatch.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/gl/SceneShader.h"

namespace vantorq {

/// Draws what a camera sees, or a still, into the bound framebuffer. It leaves the GL as a RenderPass expects it.
class ScenePainter {
public:
    explicit ScenePainter(Gpu& gpu);

    /// The colour and depth must have been cleared.
    void Paint(const Camera& camera, const View& view);
    void Paint(const Still& still, glm::ivec2 size);

private:
    void DrawItems(std::span<const DrawItem> items);
    void Draw(const DrawItem& item);
    void DrawOutlines(const View& view);
    void DrawSky(const Camera& camera, const View& view);
    void DrawEffects(const Camera& camera, const View& view, bool onGround);
    std::span<const Vertex> Blended(const MeshData& mesh, std::span<const float> weights);

    Gpu& gpu_;
    SceneShader shader_;
    DrawList list_;
    SkyDome sky_;
    SpriteBatch sprites_;
    Material spriteMaterial_;
    std::vector<Vertex> blended_;
};

}  // namespace vantorq
