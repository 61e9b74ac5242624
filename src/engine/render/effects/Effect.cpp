/*
 * Lists effects while enabled; an override must call these to stay listed.
 */
#include "engine/render/effects/Effect.h"

#include "engine/scene/ActiveList.h"

namespace vantorq {

void Effect::OnEnable() {
    ActiveList<Effect>::Add(*this);
}

void Effect::OnDisable() {
    ActiveList<Effect>::Remove(*this);
}

}  // namespace vantorq
