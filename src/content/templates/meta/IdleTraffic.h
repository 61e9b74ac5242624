#pragma once

namespace vantorq {

class Node;

/// The manager of the idle road's ambient cars, with their template.
Node& MakeIdleTraffic();

}  // namespace vantorq
