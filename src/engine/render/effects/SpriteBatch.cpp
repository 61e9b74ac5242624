/*
 * Paints the particle shapes into one texture by formula, and turns sprites and ribbons into quads
 * whose coordinates point into it. CellOf and kCellFill serve both the painting and the lookup, so
 * a shape is found where it was painted. Begin comes first, as it sets the view that sprites are
 * tested against and that upright ribbons turn to. The Add calls then append vertices, and
 * CloseQuad joins the last four into two triangles.
 */
#include "engine/render/effects/SpriteBatch.h"

#include "engine/core/EnumNames.h"

namespace vantorq {
namespace {

constexpr int kCellPixels = 64;
constexpr int kCellsAcross = 4;
/// A shape's -1..1 covers this share of its cell; the clear margin keeps neighbours from bleeding in.
constexpr float kCellFill = 0.9f;

// Values run left to right and then down: 6 lands in column 2 of row 1. The sheet has room for the
// values 0 to 15.
glm::ivec2 CellOf(ParticleShape shape) {
    return {static_cast<int>(shape) % kCellsAcross, static_cast<int>(shape) / kCellsAcross};
}

/// 1 inside an edge and 0 outside it, over about a pixel.
float Inside(float depth) {
    // Half a cell is 32 pixels, so the result climbs from 0 at a depth of -1/64 through 0.5 on the
    // edge to 1 at 1/64.
    return Clamp01(depth * kCellPixels / 2 + 0.5f);
}

float Soft(float share) {
    return glm::smoothstep(0.f, 1.f, share);
}

// Folds the plane into half of one of the five points, 0 to 36 degrees from its tip, so that a
// single straight edge stands for all ten. The result is the distance to that edge, positive
// inside: about 0.43 at the centre and 0 at the tip.
float StarDepth(Vec2 p) {
    const float angle = std::abs(Repeat(std::atan2(p.x, p.y) + kPi / 5, 2 * kPi / 5) - kPi / 5);
    const Vec2 folded = Vec2(std::sin(angle), std::cos(angle)) * Length(p);
    return dot(Vec2(0, 0.98f) - folded, Vec2(0.9f, 0.436f));
}

/// The colour of a shape at a point of -1..1, y up.
Color Sample(ParticleShape shape, Vec2 p) {
    const float r = Length(p);
    const Vec2 q = glm::abs(p);
    const auto grey = [](float shade, float alpha) { return Color{shade, shade, shade, alpha}; };
    switch (shape) {
        case ParticleShape::Glow: return grey(1, Soft(1.15f * (1 - r)));
        case ParticleShape::Disc: return grey(1, Inside(0.97f - r));
        case ParticleShape::Square: return grey(1, Inside(0.97f - std::max(q.x, q.y)));
        case ParticleShape::Ring: return grey(1, Inside(0.97f - r) * Soft((r - 0.62f) / 0.25f));
        case ParticleShape::Star: return grey(1, Inside(StarDepth(p)));
        case ParticleShape::Sparkle:
            // The square roots bend the sides inwards between four thin points; a fainter round
            // glow fills the middle.
            return grey(1, std::max(Soft((1 - std::sqrt(q.x) - std::sqrt(q.y)) * 5), 0.6f * Soft(1 - 2 * r)));
        case ParticleShape::Smoke: {
            // Puffs of unequal size, as x, y and radius.
            constexpr Vec3 kPuffs[] = {
                {-0.1f, 0.22f, 0.76f}, {0.38f, -0.12f, 0.6f}, {-0.36f, -0.3f, 0.56f}, {0.08f, -0.44f, 0.48f}};
            float clear = 1;
            // Multiplies what each puff lets through, so overlaps thicken without passing 1: two
            // puffs of 0.5 give 0.75.
            for (Vec3 puff : kPuffs) clear *= 1 - Soft((puff.z - Distance(p, Vec2(puff))) * 2.4f);
            return grey(0.92f + 0.08f * p.y, 1 - clear);
        }
        case ParticleShape::Flame: {
            // The power pulls the widest part down to about y = -0.43.
            const float width = 0.7f * std::sin(kPi * std::pow(Clamp01((p.y + 1) / 2), 0.55f));
            return grey(1, Soft((width - q.x) * 4));
        }
        case ParticleShape::Coin: {
            const float face = Inside(0.72f - r) * (1 - Inside(StarDepth(p / 0.58f)));
            return grey(1 - 0.24f * face, Inside(0.97f - r));
        }
        case ParticleShape::Shard:
            return grey(p.x > 0 ? 1 : 0.78f, Inside(0.6f - q.x - (p.y > -0.3f ? 0.47f : 0.88f) * std::abs(p.y + 0.3f)));
        case ParticleShape::Bolt: {
            // The least of three edge depths makes a triangle; the greater of it and its half turn
            // joins the two into the bolt.
            const auto half = [](Vec2 h) {
                return std::min({h.y + 0.14f, h.x - 0.75f * h.y + 0.42f, 0.3f * h.y - h.x});
            };
            return grey(1, Inside(std::max(half(p), half(-p))));
        }
        case ParticleShape::Shadow: return grey(1, Soft((1 - Length(glm::max(q - 0.4f, 0.f)) / 0.6f) * 1.25f));
    }
    return kClear;
}

}  // namespace

Bitmap SpriteBatch::PaintSheet() {
    Bitmap sheet(kCellPixels * kCellsAcross, kCellPixels * kCellsAcross);
    for (ParticleShape shape : EnumValues<ParticleShape>()) {
        const glm::ivec2 corner = CellOf(shape) * kCellPixels;
        for (int y = 0; y < kCellPixels; ++y) {
            for (int x = 0; x < kCellPixels; ++x) {
                // Taken at the pixel's centre. Dividing by the fill lets the margin run past 1, to
                // about 1.09 in the outermost pixel.
                const Vec2 p = ((Vec2(x, y) + 0.5f) / float{kCellPixels} * 2.f - 1.f) / kCellFill;
                sheet.At(corner.x + x, corner.y + y) = ToPixel(Sample(shape, {p.x, -p.y}));
            }
        }
    }
    return sheet;
}

void SpriteBatch::Begin(const View& view) {
    view_ = &view;
    vertices_.clear();
    indices_.clear();
}

void SpriteBatch::AddSprite(Vec3 center, Vec3 right, Vec3 up, ParticleShape shape, Color color, bool additive) {
    // On each axis the furthest corner lies at the sum of both absolute values, so this is half
    // the box around the quad.
    const Vec3 reach = glm::abs(right) + glm::abs(up);
    if (color.a <= 0 || !view_->Sees({center - reach, center + reach})) return;

    // CloseQuad relies on this order: the upper pair, then the lower pair, each from left to
    // right.
    for (Vec2 corner : {Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        AddVertex(center + right * corner.x + up * corner.y, shape, corner, color, additive);
    }
    CloseQuad();
}

void SpriteBatch::AddRibbon(std::span<const RibbonPoint> points, bool level, bool additive) {
    if (points.size() < 2) return;
    const ParticleShape shape = level ? ParticleShape::Square : ParticleShape::Shadow;
    for (size_t i = 0; i < points.size(); ++i) {
        const auto& [position, width, color] = points[i];
        // Runs from the previous point to the next, or to the point itself at either end, so
        // neighbouring quads share one slanted joint.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : i].position;
        const Vec3 across = Normalized(cross(along, level ? kUp : view_->eye.position - position)) * width / 2.f;
        AddVertex(position - across, shape, {-1, 0}, color, additive);
        AddVertex(position + across, shape, {1, 0}, color, additive);
        if (i > 0) CloseQuad();
    }
}

void SpriteBatch::AddVertex(Vec3 position, ParticleShape shape, Vec2 within, Color color, bool additive) {
    // From the centre of the cell: cell (2, 1) with `within` (1, 1) gives (2.95, 1.05) / 4. The
    // flipped y matches PaintSheet.
    const Vec2 uv = (Vec2(CellOf(shape)) + 0.5f + Vec2(within.x, -within.y) * (kCellFill / 2)) / float{kCellsAcross};
    vertices_.push_back({position, kUp, uv, ToPixel(color), {0, 255, 0, additive ? 255 : 0}});
}

void SpriteBatch::CloseQuad() {
    // A ribbon's quads share their middle pair: three points make six vertices, joined as 0 to 3
    // and 2 to 5.
    const auto first = static_cast<uint32_t>(vertices_.size() - 4);
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
}

}  // namespace vantorq
