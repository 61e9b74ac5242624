/*
 * Logs a caught exception as an error under the culprit's dynamic type, or "scene" for null.
 */
#include "engine/core/Guarded.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace vantorq {

void ReportFailure(const Object* culprit, const std::exception& failure) {
    Log::Error("{}: {}", culprit ? TypeName(typeid(*culprit)) : "scene", failure.what());
}

}  // namespace vantorq
