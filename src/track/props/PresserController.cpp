/*
 * Runs an endless routine for each press, which after its start delay rests, moves the weight to
 * the target, rests again and moves it back to 0.
 */
#include "track/props/PresserController.h"

#include "engine/render/MeshRenderer.h"

namespace vantorq {

void PresserController::Start() {
    for (const Presser& presser : pressers) StartRoutine(PresserControl(presser));
}

Routine PresserController::PresserControl(Presser presser) {
    co_await Seconds(presser.startDelay);
    float weight = presser.renderer->BlendShapeWeight(0);
    for (bool pressing = true;; pressing = !pressing) {
        co_await Seconds(presser.delay);
        // The exact comparison relies on MoveTowards stopping at the target and not passing it. At
        // a speed of 100, a stroke from 0 to 100 takes about a second.
        for (const float target = pressing ? presser.targetVal : 0; weight != target;) {
            weight = MoveTowards(weight, target, presser.speed * Time::Delta());
            presser.renderer->SetBlendShapeWeight(0, weight);
            co_await NextFrame();
        }
    }
}

}  // namespace vantorq
