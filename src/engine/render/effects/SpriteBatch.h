#pragma once

#include <span>
#include <vector>

#include "engine/render/View.h"
#include "engine/render/effects/ParticleShape.h"
#include "engine/render/pictures/Bitmap.h"

namespace vantorq {

/// Collects what the effects show in one view, as world-space triangles over one sheet of shapes.
class SpriteBatch {
public:
    struct RibbonPoint {
        Vec3 position;
        float width;
        Color color;
    };

    /// The texture that the batch's coordinates refer to.
    static Bitmap PaintSheet();

    /// Empties the batch. The view must outlive its use.
    void Begin(const View& view);
    const View& GetView() const { return *view_; }

    /// `right` and `up` reach from the centre to the edges.
    void AddSprite(Vec3 center, Vec3 right, Vec3 up, ParticleShape shape, Color color, bool additive);
    /// A level ribbon has hard edges; one that faces the eye has soft ones.
    void AddRibbon(std::span<const RibbonPoint> points, bool level, bool additive);

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }

private:
    void AddVertex(Vec3 position, ParticleShape shape, Vec2 within, Color color, bool additive);
    /// Joins the last two pairs of vertices.
    void CloseQuad();

    const View* view_ = nullptr;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace vantorq
