#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/UiItem.h"

namespace vantorq {

class Atlas;
class Sprite;
class Texture;

/// Turns graphics into one list of triangles. Masks and fills are cut out of the geometry, so neither splits a draw.
class Painter {
public:
    /// See shaders/ui.frag.
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Vec4 color;
        Vec3 ramp;
        Vec2 core;
    };

    /// What a run of triangles needs of the GPU.
    struct State {
        /// Null for the atlas.
        const Texture* texture = nullptr;
        /// Nothing but colour, which is far cheaper to draw.
        bool plain = false;
        bool onTop = false;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        size_t firstIndex = 0, indexCount = 0;
    };

    struct RoundedRect {
        Rect area;
        float radius = 0;
        float softness = 0;
        /// Above 0: only a rim of that width.
        float rim = 0;
    };

    /// While it lives, only what lies on the `kept` side of a line through a point is drawn.
    class Cut {
    public:
        Cut(Painter& painter, Vec2 kept, Vec2 through);
        Cut(const Cut&) = delete;
        ~Cut() { painter_.cuts_.pop_back(); }

    private:
        Painter& painter_;
    };

    explicit Painter(Atlas& atlas) : atlas_(atlas) {}

    void Clear();
    /// `canvasMatrix` places the item's canvas, on which a unit covers `pixelsPerUnit` of the screen.
    void Add(const UiItem& item, const Mat4& canvasMatrix, float pixelsPerUnit);

    // For a graphic to call, in its node's own space.
    void Rounded(const RoundedRect& shape, Color top, Color bottom);
    void Picture(const Sprite& sprite, Rect area, bool keepAspect, Color color);
    /// Fattened all round by `grow`, a share of its size.
    void Glyph(char32_t character, Vec2 pen, float size, float grow, Color color);

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    const std::vector<Batch>& Batches() const { return batches_; }

private:
    /// How a rectangle is coloured: texture coordinates and colours are spread over `span`.
    struct Brush {
        Rect span, uv;
        Vec4 top, bottom;
        Vec3 ramp;
        Vec2 core{-1};
        State state;
    };

    Vec4 Premultiplied(Color color) const;
    void Fill(Rect area, const Brush& brush);
    void FillFrame(Rect outer, Rect hole, const Brush& brush);
    void ApplyCut(Vec3 line);

    Atlas& atlas_;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Batch> batches_;

    // The item at hand.
    const UiItem* item_ = nullptr;
    Vec3 origin_, axisX_, axisY_;
    float pixelsPerUnit_ = 1;
    /// Lines ax + by + c, whose negative side is cut away.
    std::vector<Vec3> cuts_;
    std::vector<Vec2> polygon_, uncut_;
};

}  // namespace vantorq
