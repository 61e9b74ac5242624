#pragma once

#include "engine/core/Math.h"

namespace vantorq {

class Canvas;
class Node;

/// The board stands far from the road, under a camera of its own that has no perspective. So it is laid out like the
/// HUD, in canvas units of a 1080 x 1920 screen, and stays with the screen's lower edge on a taller one.
namespace stage {

inline constexpr Vec3 kOrigin{0, -1000, 0};
/// Canvas units to a world unit. A part is one world unit across.
inline constexpr float kUnits = 150;
/// The camera looks down at 60 degrees.
inline constexpr Vec3 kViewAngles{60, 0, 0};
inline constexpr float kForeshortening = 0.8660254f;
inline constexpr Vec3 kToCamera{0, kForeshortening, -0.5f};

/// The world size along x and z of a level rectangle that is seen at that size.
constexpr Vec2 Extent(Vec2 seen) {
    return {seen.x / kUnits, seen.y / kUnits / kForeshortening};
}

/// The point seen `spot.x` right of the middle and `spot.y` below the top, `lift` nearer the camera than the table.
constexpr Vec3 At(Vec2 spot, float lift = 0) {
    const Vec2 onTable = Extent({spot.x, 960 - spot.y});
    return Vec3(onTable.x, 0, onTable.y) + kToCamera * lift;
}

inline constexpr int kSide = 4;
inline constexpr Vec2 kCellPitch{245, 166};
inline constexpr Vec2 kBoardCenter{0, 1328};
/// Where the dashboard that carries the board and the buttons begins.
inline constexpr float kDashTop = 912;
/// The row of the car's four places, in the cowl on top of the dashboard.
inline constexpr float kDockRow = 842, kDockPitch = 164;
inline constexpr Vec2 kDockSize{156, 132};
/// Of a part there, against one in a cell.
inline constexpr float kDockPartSize = 0.66f;

/// Of a cell's middle from the board's, with y down.
constexpr Vec2 CellOffset(int row, int column) {
    return (Vec2(column, row) - (kSide - 1) / 2.f) * kCellPitch;
}

/// A canvas on the stage, whose units are those of the HUD.
Canvas& AddCanvas(Node& parent, Vec3 position, Vec2 size);
/// A level patch that the pointer can hit, `seen` canvas units large whatever its node's scale.
void AddHitArea(Node& node, Vec2 seen, Vec3 center = {});

}  // namespace stage

}  // namespace vantorq
