#pragma once

#include "content/kit/Kit.h"

namespace vantorq {

// What the screens round a race are dressed with.

/// One burst of paper, thrown `reach` to either side whenever it is shown.
Node& AddConfetti(kit::Parent parent, Placement at, float reach, float seconds);
/// A faint, slanting finish line across the top of the parent, and another across its foot.
void AddChequeredBands(kit::Parent parent);
/// A disc with a place on it: gold, silver, bronze, or plain for the rest.
Image& AddMedal(kit::Parent parent, Placement at, int place);
/// The car that the player drives when the picture is first shown.
Image& AddPlayerCarPicture(kit::Parent parent, Placement at);

}  // namespace vantorq
