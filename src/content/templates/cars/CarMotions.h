#pragma once

#include "engine/scene/Node.h"

namespace vantorq {

/// Makes a node the animated holder of a car's build, with the clips of the merge screen.
void AddCarAnimator(Node& holder);
/// Adds the car shop's previews of the four skills, and their props.
void AddSkillShowcases(Node& holder);

}  // namespace vantorq
