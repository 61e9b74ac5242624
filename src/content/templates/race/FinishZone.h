#pragma once

namespace vantorq {

class Node;

/// How far the bonus zone reaches past the finish line.
inline constexpr float kBonusZoneLength = 200;

/// The finish gantry, its chequered line and the bonus zone's painted rows along +z behind it. It has no road of its
/// own. Its origin is the middle of the line: put it at (0, 0, 50) of the finish piece.
Node& MakeFinishZone();

}  // namespace vantorq
