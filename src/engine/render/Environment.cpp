/*
 * Keeps the enabled environments in a shared list; when the current one is disabled, the entry
 * before it takes over.
 */
#include "engine/render/Environment.h"

#include "engine/scene/ActiveList.h"

namespace vantorq {

Environment* Environment::Current() {
    const auto& all = ActiveList<Environment>::All();
    return all.empty() ? nullptr : all.back();
}

void Environment::OnEnable() {
    ActiveList<Environment>::Add(*this);
}

void Environment::OnDisable() {
    ActiveList<Environment>::Remove(*this);
}

}  // namespace vantorq
