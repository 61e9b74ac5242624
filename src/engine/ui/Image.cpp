/*
 * Draws an image as a sprite or a shaded rounded rectangle, whole or filled in part. Paint picks
 * the content once and runs it under straight cuts, each in force while its Cut object lives, so a
 * partial fill needs no geometry of its own. A solid shape is laid down from back to front: lip,
 * face, gloss, border.
 */
#include "engine/ui/Image.h"

#include "engine/ui/draw/Painter.h"

namespace vantorq {
namespace {

constexpr float kLipShade = 0.66f;
constexpr float kGlossInset = 7;

void PaintGloss(Painter& painter, Rect face, float radius, float opacity) {
    const Rect inside = face.Inset(kGlossInset);
    const Painter::Cut upperHalf(painter, {0, 1}, inside.Center());
    // The gradient runs on to a negative alpha to fall faster: at the cut, halfway down, it stands
    // at (1 - 1/3) / 2, a third of the opacity.
    painter.Rounded({inside, radius - kGlossInset}, kWhite.WithAlpha(opacity), kWhite.WithAlpha(-opacity / 3));
}

void PaintShape(Painter& painter, const Shape& shape, Rect area, Color color) {
    const Color top = color * shape.top, bottom = color * shape.bottom;
    // Limits the radius to what fits: kRound on an area of 200 by 80 gives 40, a pill.
    const float radius = std::min({shape.radius, area.Size().x / 2, area.Size().y / 2});
    if (shape.hollow) return painter.Rounded({area, radius, shape.softness, shape.border}, top, bottom);

    // The fill reaches halfway under the border, so that no seam shows between them.
    const float inset = shape.border / 2;
    Rect face = area.Inset(inset);
    if (shape.lip > 0) {
        // The raised face ends its lower corners at lip + inset + (radius - inset), which is lip +
        // radius above the old bottom. The dark copy is needed only up to there.
        const Painter::Cut foot(painter, {0, -1}, face.min + shape.lip + radius);
        painter.Rounded({face, radius - inset}, bottom.Shaded(kLipShade), bottom.Shaded(kLipShade));
        face.min.y += shape.lip + inset;
    }
    painter.Rounded({face, radius - inset, shape.softness}, top, bottom);
    if (shape.gloss > 0) PaintGloss(painter, face.Inset(inset), radius - shape.border, shape.gloss * color.a);
    if (shape.border > 0) {
        // The border takes only the image's alpha, so that it fades along but keeps its own hue.
        const Color edge = shape.borderColor * kWhite.WithAlpha(color.a);
        painter.Rounded({area, radius, 0, shape.border}, edge, edge);
    }
}

}  // namespace

void Image::Paint(Painter& painter, Rect area) const {
    const auto paint = [&] {
        sprite ? painter.Picture(sprite, area, keepAspect, color) : PaintShape(painter, shape, area, color);
    };
    const auto paintSide = [&](Vec2 kept, Vec2 through) {
        const Painter::Cut cut(painter, kept, through);
        paint();
    };
    if (fill_ == 1) return paint();
    if (fill_ == 0) return;

    switch (fillFrom) {
        // Both coordinates are set to the fill, but only the one along the cut's direction
        // matters.
        case FillFrom::Left: return paintSide({-1, 0}, area.At(Vec2(fill_)));
        case FillFrom::Bottom: return paintSide({0, -1}, area.At(Vec2(fill_)));
        case FillFrom::Radial: {
            // A wedge of up to half a turn lies between two straight cuts; a larger one is the right half and a wedge.
            const bool pastHalf = fill_ > 0.5f;
            if (pastHalf) paintSide({1, 0}, area.Center());
            const Painter::Cut half(painter, {pastHalf ? -1 : 1, 0}, area.Center());
            const float angle = fill_ * 2 * kPi;
            // At a fill of 0.25 this keeps (0, 1), which with the right half leaves the upper
            // right quarter. At 0.75 it keeps (0, -1), which adds the lower left quarter to the
            // right half.
            return paintSide({-std::cos(angle), std::sin(angle)}, area.Center());
        }
    }
}

}  // namespace vantorq
