/*
 * Resumes a routine at its innermost awaited routine and works outwards, until some level has a
 * wait to report or the outermost one ends.
 */
#include "engine/scene/Routine.h"

namespace vantorq {

const Wait* Routine::Advance(Coroutine coroutine) {
    promise_type& promise = coroutine.promise();
    while (true) {
        if (promise.inner) {
            if (const Wait* wait = Advance(promise.inner)) return wait;
            std::exchange(promise.inner, nullptr).destroy();
        }
        coroutine.resume();
        // An inner routine's exception leaves through the outer levels without resuming them.
        if (promise.failure) std::rethrow_exception(promise.failure);
        if (coroutine.done()) return nullptr;
        if (!promise.inner) return &promise.wait;
    }
}

}  // namespace vantorq
