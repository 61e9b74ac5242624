#pragma once

#include <exception>

#include "engine/core/Ref.h"

namespace vantorq {

void ReportFailure(const Object* culprit, const std::exception& failure);

/// Runs game code on behalf of `owner`. A failure in it is logged and ends that call alone, not the game.
template <class Call>
void Guarded(const Object* owner, Call&& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        ReportFailure(owner, failure);
    }
}

}  // namespace vantorq
