#pragma once

namespace vantorq {

class Node;

/// The tunnel of the first level, with its first section round the origin.
Node& MakeTunnel();

}  // namespace vantorq
