/*
 * Lists the outline while it is enabled, which is where DrawList looks.
 */
#include "engine/render/Outline.h"

#include "engine/scene/ActiveList.h"

namespace vantorq {

void Outline::OnEnable() {
    ActiveList<Outline>::Add(*this);
}

void Outline::OnDisable() {
    ActiveList<Outline>::Remove(*this);
}

}  // namespace vantorq
