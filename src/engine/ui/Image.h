#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace vantorq {

/// The look of a rounded rectangle; lengths are canvas units. It is shaded from the image's one colour.
struct Shape {
    /// Any radius beyond half the shorter side gives a pill or a disc.
    static constexpr float kRound = 1e4f;

    float radius = 0;
    /// Multiplied into the colour at the top and bottom edges.
    Color top = kWhite, bottom = kWhite;
    float border = 0;
    Color borderColor = kBlack;
    /// The height of a darker lower edge that gives the shape depth.
    float lip = 0;
    /// The opacity of a sheen across the upper half.
    float gloss = 0;
    /// The width over which the edge fades, for shadows and glows.
    float softness = 0;
    /// Only the border is drawn, in the image's colour.
    bool hollow = false;
};

/// A sprite tinted by the colour or, without one, a shape. Either can be filled in part.
class Image : public Graphic {
public:
    /// Where the fill grows from. Radial runs clockwise from the top.
    enum class FillFrom { Left, Bottom, Radial };

    Sprite sprite;
    /// Fits the sprite inside the rectangle instead of stretching it.
    bool keepAspect = true;
    Shape shape;
    FillFrom fillFrom = FillFrom::Left;

    float Fill() const { return fill_; }
    /// Clamped to 0..1.
    void SetFill(float fill) { fill_ = Clamp01(fill); }

    void Paint(Painter& painter, Rect area) const override;

private:
    float fill_ = 1;
};

}  // namespace vantorq
