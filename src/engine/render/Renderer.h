#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/RenderPass.h"
#include "engine/render/pictures/Bitmap.h"

namespace vantorq {

class ScenePainter;
struct Still;

/// Draws the scene, which it only reads. It needs a current OpenGL ES 3 context with a depth buffer for all its life.
class Renderer {
public:
    Renderer();
    ~Renderer();

    void AddPass(std::unique_ptr<RenderPass> pass) { passes_.push_back(std::move(pass)); }

    /// Every camera and then the overlays, into the bound framebuffer. What lies outside the viewport turns black.
    FrameStats Draw(const Viewport& viewport);
    /// What the last Draw drew; ask before the buffers are swapped.
    Bitmap Capture() const;
    bool SavePng(const std::filesystem::path& path) const { return Capture().SavePng(path); }
    /// Draws a still on its own, and hands back its pixels.
    Bitmap Develop(const Still& still, glm::ivec2 size);

private:
    void DrawCamera(const Camera& camera);

    std::unique_ptr<Gpu> gpu_;
    std::unique_ptr<ScenePainter> painter_;
    std::vector<std::unique_ptr<RenderPass>> passes_;
    Viewport viewport_;
};

}  // namespace vantorq
