#pragma once

#include "engine/animation/Animator.h"

namespace vantorq {

class CanvasGroup;

/// The tracks that the panels' clips are made of. A target must outlive the animator that plays it.
namespace tracks {

Clip::Track Scale(Node& node, Curve curve);
/// In degrees, anticlockwise.
Clip::Track Turn(Node& node, Curve curve);
/// The anchored position along one axis.
Clip::Track X(Node& node, Curve curve);
Clip::Track Y(Node& node, Curve curve);
Clip::Track Alpha(CanvasGroup& group, Curve curve);

/// Gives the node an animator that plays this clip whenever the node is shown.
Animator& PlayWhenShown(Node& node, Clip clip);

}  // namespace tracks

}  // namespace vantorq
