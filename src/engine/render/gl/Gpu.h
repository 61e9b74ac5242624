#pragma once

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/render/RenderPass.h"
#include "engine/render/gl/GlObjects.h"
#include "engine/render/pictures/Texture.h"

namespace vantorq {

/// Holds the GPU's copies of meshes and textures for as long as their originals live, and counts the frame's draws.
class Gpu {
public:
    /// Draws a still into the bound framebuffer, whose size it is given.
    using StillPainter = std::function<void(const Still&, glm::ivec2)>;

    explicit Gpu(StillPainter paintStill) : paintStill_(std::move(paintStill)) {}

    /// Loads or draws the texture if this is its first use, which disturbs no GL state but the bound texture.
    const GlTexture& TextureOf(const Texture& texture);
    const GlFramebuffer& FramebufferOf(const Texture& target);
    /// The sections' indices follow each other.
    const GlGeometry& GeometryOf(const MeshPtr& mesh);
    /// The same with one normal for each corner, so that it stays whole when blown up into an outline.
    const GlGeometry& HullOf(const MeshPtr& mesh);
    /// For vertices that change every frame; good until the next call.
    const GlGeometry& Stream(std::span<const Vertex> vertices, std::span<const uint32_t> indices);

    /// Draws a still and reads it back.
    Bitmap Develop(const Still& still, glm::ivec2 size);

    /// Draws with the program in use, and counts it.
    void DrawTriangles(const GlGeometry& geometry, size_t firstIndex, size_t indexCount);

    /// Frees the copies of whatever has died, and hands over the counts since the last call.
    FrameStats EndFrame();

private:
    struct TextureCopy {
        std::weak_ptr<const Texture> original;
        std::unique_ptr<GlTexture> texture;
        std::unique_ptr<GlFramebuffer> framebuffer;
    };

    struct MeshCopy {
        std::weak_ptr<const Mesh> original;
        std::unique_ptr<GlGeometry> geometry, hull;
    };

    /// What stills are drawn on. Stills come in a few sizes, and one is kept for each, as making one takes a while.
    struct Film {
        explicit Film(glm::ivec2 pixels) : size(pixels), texture(pixels), framebuffer(texture, pixels) {}

        glm::ivec2 size;
        GlTexture texture;
        GlFramebuffer framebuffer;
    };

    std::unique_ptr<GlTexture> Load(const Texture& texture);

    StillPainter paintStill_;
    std::unordered_map<const Texture*, TextureCopy> textures_;
    std::unordered_map<const Mesh*, MeshCopy> meshes_;
    std::unique_ptr<GlGeometry> stream_;
    std::map<std::pair<int, int>, std::unique_ptr<Film>> films_;
    FrameStats stats_;
};

}  // namespace vantorq
