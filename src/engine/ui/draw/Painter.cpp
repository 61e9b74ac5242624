/*
 * Turns graphics into vertices, indices and batches. Add sets the current item, its axes, its
 * scale and its cuts, then hands the painter to the graphic's Paint; the drawing methods read that
 * state and so depend on Add having run. Rounded, Picture and Glyph each describe their look in a
 * Brush and end in Fill, which trims the rectangle by the cuts and appends what is left. Output
 * gathers over many calls until Clear.
 */
#include "engine/ui/draw/Painter.h"

#include "engine/render/pictures/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/draw/Atlas.h"
#include "engine/ui/text/Font.h"

namespace vantorq {
namespace {

constexpr float kNoHole = -1e9f;
/// From this many pixels on, the inside of a shape is worth a draw of its own with the plain program.
constexpr float kPlainPixels = 40000;
constexpr float kSmallestPixelsPerUnit = 1e-3f;
/// An SVG stretched beyond the first size would blur, so it is drawn anew at the second.
constexpr float kLargeSvgPixels = 1.5f * Atlas::kLargestPicture;
constexpr int kLargeSvgSide = 2 * Atlas::kLargestPicture;

/// A picture that is not for the atlas: one that the game draws itself, or a drawing shown too large for it.
const Texture* OwnTexture(const Sprite& sprite) {
    return sprite.GetSource() ? sprite.GetSource()() : Texture::Svg(sprite.Name(), kLargeSvgSide, kLargeSvgSide).get();
}

// An area of 100 by 50 with square proportions gives a centred 50 by 50.
Rect Fitted(Rect area, Vec2 proportions) {
    const Vec2 scale = area.Size() / proportions;
    return Rect::Around(area.Center(), proportions * std::min(scale.x, scale.y));
}

Color Greyed(Color color) {
    const float light = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
    return {light * 0.93f, light * 0.98f, light * 1.1f, color.a};
}

}  // namespace

// Stored as a line whose dot product with (point, 1) is zero on the cut and positive on the kept
// side. Keeping (1, 0) through (5, 2) gives (1, 0, -5), so a point at x = 7 scores 2 and stays.
Painter::Cut::Cut(Painter& painter, Vec2 kept, Vec2 through) : painter_(painter) {
    painter.cuts_.emplace_back(kept, -dot(kept, through));
}

void Painter::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

void Painter::Add(const UiItem& item, const Mat4& canvasMatrix, float pixelsPerUnit) {
    item_ = &item;
    // The longer axis decides. The squash is left out, so a springing button does not ask for
    // pictures of changing sizes.
    pixelsPerUnit_ = pixelsPerUnit * std::max(Length(item.toCanvas.x), Length(item.toCanvas.y));
    // The drawing methods divide by this scale, so an item shrunk to almost nothing has to stop
    // here.
    if (pixelsPerUnit_ < kSmallestPixelsPerUnit) return;

    const Affine drawn = item.squash * item.toCanvas;
    origin_ = canvasMatrix * Vec4(drawn.origin, 0, 1);
    axisX_ = canvasMatrix * Vec4(drawn.x, 0, 0);
    axisY_ = canvasMatrix * Vec4(drawn.y, 0, 0);

    cuts_.clear();
    // Restates the clip's four sides in the graphic's own space, where Fill cuts. With an x axis
    // of (2, 0), an origin at 10 and a clip from 14, the line is (2, 0, -4), which is zero at x =
    // 2, the point that lands on 14.
    for (int axis = 0; item.clip && axis < 2; ++axis) {
        const Vec3 coordinate{drawn.x[axis], drawn.y[axis], drawn.origin[axis]};
        cuts_.push_back(coordinate - Vec3{0, 0, item.clip->min[axis]});
        cuts_.push_back(Vec3{0, 0, item.clip->max[axis]} - coordinate);
    }
    item.graphic->Paint(*this, item.area);
}

void Painter::Rounded(const RoundedRect& shape, Color top, Color bottom) {
    if (shape.area.IsEmpty()) return;
    const Vec2 half = shape.area.Size() / 2.f;
    const float radius = Clamp(shape.radius, 0, std::min(half.x, half.y));
    // Never thinner than a pixel, so that even a hard outline gets a smooth edge.
    const float edge = std::max(1 / pixelsPerUnit_, shape.softness);
    const float offset = radius / edge + 0.5f;
    Brush brush{.span = shape.area,
                .uv = {-half, half},
                .top = Premultiplied(top),
                .bottom = Premultiplied(bottom),
                .ramp = {1 / edge, offset, shape.rim > 0 ? offset - shape.rim / edge : kNoHole},
                .core = half - radius};

    // The largest upright rectangle that clears the corners, the rim and the fading edge.
    constexpr float kCornerReach = 0.3f;
    // The fade is centred on the outline, so half of it lies outside the area.
    const Rect outer = shape.area.Inset(-edge / 2);
    // A corner must move in by 1 - 1/√2 of the radius, about 0.293, to lie on the arc; 0.3 just
    // clears it.
    const Rect inside = shape.area.Inset(shape.rim + edge + radius * kCornerReach);
    const Vec2 pixels = glm::max(inside.Size(), Vec2(0)) * pixelsPerUnit_;
    // A solid shape is split only when its inside is large enough, while a rim leaves its inside
    // out at any size where there is one.
    if (inside.IsEmpty() || (shape.rim == 0 && pixels.x * pixels.y < kPlainPixels)) return Fill(outer, brush);

    FillFrame(outer, inside, brush);
    brush.state.plain = true;
    if (shape.rim == 0) Fill(inside, brush);
}

void Painter::Picture(const Sprite& sprite, Rect area, bool keepAspect, Color color) {
    Brush brush{.top = Premultiplied(color), .bottom = Premultiplied(color), .ramp = {1, 0, kNoHole}};
    Vec2 proportions;
    const float pixels = std::max(area.Size().x, area.Size().y) * pixelsPerUnit_;
    // A grey SVG stays with the atlas at any size, since that is where its pixels are greyed.
    if (sprite.GetSource() || (pixels > kLargeSvgPixels && !item_->grey && sprite.Name().ends_with(".svg"))) {
        brush.state.texture = OwnTexture(sprite);
        if (brush.state.texture) proportions = brush.state.texture->Size();
        brush.uv = {{0, 1}, {1, 0}};
    } else {
        const Atlas::Entry& entry = atlas_.Picture(sprite.Name(), pixels, item_->grey);
        proportions = entry.area.Size();
        brush.uv = entry.uv;
    }
    // Proportions of zero, as in an empty atlas entry, would make Fitted divide by zero.
    if (proportions.x == 0 || area.IsEmpty()) return;
    brush.span = keepAspect ? Fitted(area, proportions) : area;
    Fill(brush.span, brush);
}

void Painter::Glyph(char32_t character, Vec2 pen, float size, float grow, Color color) {
    const Atlas::Entry& glyph = atlas_.Glyph(character);
    if (glyph.area.IsEmpty()) return;
    // One screen pixel as a share of the glyph's size: at size 20 and 2 pixels a unit it is 0.025.
    const float pixel = 1 / (size * pixelsPerUnit_);
    // Leaves half a pixel of the distance field for the edge to fade in.
    grow = std::min(grow, Font::kSpread - pixel / 2);
    const float slope = 2 * Font::kSpread / pixel;
    const Brush brush{.span = {pen + glyph.area.min * size, pen + glyph.area.max * size},
                      .uv = glyph.uv,
                      .top = Premultiplied(color),
                      .bottom = Premultiplied(color),
                      .ramp = {slope, 0.5f - slope / 2 + grow / pixel, kNoHole}};
    // Trims the part of the field's margin that the grown outline and its fade do not reach.
    Fill(brush.span.Inset(size * std::max(0.f, Font::kSpread - grow - pixel)), brush);
}

Vec4 Painter::Premultiplied(Color color) const {
    if (item_->grey) color = Greyed(color);
    // Greyed lifts white's blue to 1.1, so the colour is limited before alpha is multiplied in.
    return Vec4(glm::min(Vec3(color.r, color.g, color.b), 1.f), 1) * (color.a * item_->alpha);
}

// The four strips meet without overlapping, so a translucent colour is not laid down twice.
void Painter::FillFrame(Rect outer, Rect hole, const Brush& brush) {
    Fill({outer.min, {outer.max.x, hole.min.y}}, brush);
    Fill({{outer.min.x, hole.max.y}, outer.max}, brush);
    Fill({{outer.min.x, hole.min.y}, {hole.min.x, hole.max.y}}, brush);
    Fill({{hole.max.x, hole.min.y}, {outer.max.x, hole.max.y}}, brush);
}

void Painter::Fill(Rect area, const Brush& brush) {
    polygon_ = {area.min, area.At({1, 0}), area.max, area.At({0, 1})};
    for (const Vec3& line : cuts_) ApplyCut(line);
    if (polygon_.size() < 3) return;

    State state = brush.state;
    state.onTop = item_->canvas->alwaysOnTop;
    // Only the last batch may be extended; joining an earlier one would change the drawing order.
    if (batches_.empty() || batches_.back().state != state) batches_.push_back({state, indices_.size()});

    const auto first = static_cast<uint32_t>(vertices_.size());
    for (const Vec2& point : polygon_) {
        // Measured against the whole span and not the piece, so strips and cut shapes keep a
        // continuous gradient and picture.
        const Vec2 share = (point - brush.span.min) / brush.span.Size();
        vertices_.push_back({origin_ + axisX_ * point.x + axisY_ * point.y, brush.uv.At(share),
                             LerpUnclamped(brush.bottom, brush.top, share.y), brush.ramp, brush.core});
    }
    // A fan from the first point suffices, because a rectangle cut by straight lines stays convex.
    for (uint32_t i = 2; i < polygon_.size(); ++i) indices_.insert(indices_.end(), {first, first + i - 1, first + i});
    batches_.back().indexCount = indices_.size() - batches_.back().firstIndex;
}

// Walks the outline, keeping corners on the line's inner side and adding a point wherever an edge
// crosses it. The swap lets the two buffers take turns, so their memory is reused.
void Painter::ApplyCut(Vec3 line) {
    std::swap(polygon_, uncut_);
    polygon_.clear();
    for (size_t i = 0; i < uncut_.size(); ++i) {
        const Vec2 from = uncut_[i], to = uncut_[(i + 1) % uncut_.size()];
        const float fromSide = dot(line, Vec3(from, 1)), toSide = dot(line, Vec3(to, 1));
        if (fromSide >= 0) polygon_.push_back(from);
        // The sides differ here, so the divisor cannot be zero. Scores of 3 and -1 put the new
        // point 0.75 of the way along.
        if ((fromSide >= 0) != (toSide >= 0)) polygon_.push_back(Lerp(from, to, fromSide / (fromSide - toSide)));
    }
}

}  // namespace vantorq
