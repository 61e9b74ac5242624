#pragma once

#include "engine/scene/Routine.h"

namespace vantorq {

class TutorialManager;

/// The short lessons that come with a new feature.
namespace Introductions {

Routine Challenger(TutorialManager& tutorial);
Routine Drift(TutorialManager& tutorial);
Routine Nos(TutorialManager& tutorial);
Routine FreeBoosters(TutorialManager& tutorial);
Routine CarShop(TutorialManager& tutorial);

}  // namespace Introductions

}  // namespace vantorq
