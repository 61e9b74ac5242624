#include "frame/behaviours/Experimental.h"

#include "engine/ui/UiRect.h"

namespace vantorq {

void experimental::Update() {
    if (target && camera) node().SetPosition({target->AnchoredPosition(), 0});
}

}  // namespace vantorq
