#pragma once

namespace vantorq {

class Node;

/// One banner, with its ObjectiveArea, standing on the middle of whatever it is put into.
Node& MakeHintBanner();

}  // namespace vantorq
