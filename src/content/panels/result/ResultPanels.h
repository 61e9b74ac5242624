#pragma once

namespace vantorq {

class Node;

// The screens after the finish line, in the order in which they lie on their canvas.
void AddResultBackground(Node& canvas);
void AddCompletePanel(Node& canvas);
void AddFailPanel(Node& canvas);

}  // namespace vantorq
