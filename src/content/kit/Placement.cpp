/*
 * Turns gaps from an edge or corner into the anchors, position and size of a Placement. The named
 * helpers choose an anchor and leave the arithmetic to Anchored. Bands start as a Top or Bottom of
 * no width and are then stretched, while Fill keeps the default anchors and only corrects the
 * parent's rectangle.
 */
#include "content/kit/Kit.h"

namespace vantorq::kit {
namespace {

Placement Anchored(Vec2 anchor, Vec2 offset, Vec2 size) {
    for (int axis = 0; axis < 2; ++axis) {
        // Gives 1 at anchor 0, -1 at anchor 1 and 0 in the middle, so a gap points into the parent
        // from either side and a centred offset stays as it is. Half the size is added because the
        // position is that of the piece's middle: Top(0, 60, 520, 150) yields y = -(60 + 75) =
        // -135.
        const float inwards = 1 - 2 * anchor[axis];
        if (inwards != 0) offset[axis] = inwards * (offset[axis] + size[axis] / 2);
    }
    return {.anchorMin = anchor, .anchorMax = anchor, .position = offset, .size = size};
}

Placement AsBand(Placement at, float margin) {
    at.anchorMin.x = 0;
    at.anchorMax.x = 1;
    // On a stretched axis the size is added to the parent's: a margin of 20 in a parent 540 wide
    // leaves 500.
    at.size.x = -2 * margin;
    return at;
}

}  // namespace

Placement Center(float x, float y, float width, float height) {
    return Anchored({0.5f, 0.5f}, {x, y}, {width, height});
}

Placement Top(float x, float y, float width, float height) {
    return Anchored({0.5f, 1}, {x, y}, {width, height});
}

Placement Bottom(float x, float y, float width, float height) {
    return Anchored({0.5f, 0}, {x, y}, {width, height});
}

Placement Left(float x, float y, float width, float height) {
    return Anchored({0, 0.5f}, {x, y}, {width, height});
}

Placement Right(float x, float y, float width, float height) {
    return Anchored({1, 0.5f}, {x, y}, {width, height});
}

Placement TopLeft(float x, float y, float width, float height) {
    return Anchored({0, 1}, {x, y}, {width, height});
}

Placement TopRight(float x, float y, float width, float height) {
    return Anchored({1, 1}, {x, y}, {width, height});
}

Placement BottomLeft(float x, float y, float width, float height) {
    return Anchored({0, 0}, {x, y}, {width, height});
}

Placement BottomRight(float x, float y, float width, float height) {
    return Anchored({1, 0}, {x, y}, {width, height});
}

Placement Sized(float width, float height) {
    return Center(0, 0, width, height);
}

Placement Fill(float margin) {
    return Fill(margin, margin, margin, margin);
}

Placement Fill(float left, float top, float right, float bottom) {
    // Unequal margins move the middle by half their difference. Fill(26, 10, 26, 22) gives a
    // position of (0, 6) and a size of (-52, -32), so the piece is smaller than its parent and
    // sits 6 units higher.
    return {.position = Vec2{left - right, bottom - top} / 2.f, .size = {-left - right, -top - bottom}};
}

Placement TopBand(float y, float height, float margin) {
    return AsBand(Top(0, y, 0, height), margin);
}

Placement BottomBand(float y, float height, float margin) {
    return AsBand(Bottom(0, y, 0, height), margin);
}

}  // namespace vantorq::kit
