#pragma once

namespace vantorq {

class Node;

/// The finish gantry and its chequered line, 50 units along +z, and the bonus zone's rows behind them up to 350.
/// It belongs at the origin of the road's finish piece, and has no road of its own.
Node& MakeFinishZone();
/// A chequered strip across the road.
Node& MakeStartLine();
/// The one trigger that is moved onto each race's finish line, with its confetti.
Node& MakeFinishLineDetector();

}  // namespace vantorq
