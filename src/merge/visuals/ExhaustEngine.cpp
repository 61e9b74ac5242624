/*
 * Starts a loop on enabling that swells and relaxes the blend shapes of the meshes below the node,
 * one key after another. Each pulse runs as its own routine, so neighbouring pulses can overlap.
 */
#include "merge/visuals/ExhaustEngine.h"

#include "engine/render/MeshRenderer.h"
#include "frame/shared/CurveManager.h"

namespace vantorq {

void ExhaustEngine::OnEnable() {
    const auto renderers = node().GetAllInChildren<MeshRenderer>(Search::IncludeInactive);
    renderers_.assign(renderers.begin(), renderers.end());
    if (!cycle_.IsRunning()) cycle_ = StartRoutine(Cycle());
}

Routine ExhaustEngine::Cycle() {
    // With no keys the loop ends here, before the division by their count.
    while (blendKeyCount >= 1) {
        const float perKey = duration / static_cast<float>(blendKeyCount);
        for (int key = 0; key < blendKeyCount; ++key) {
            StartRoutine(Pulse(key, perKey));
            // Waits less than a whole pulse: 5 keys in 1 second with an interval of 0.05 give
            // pulses of 0.2 seconds, started 0.15 apart.
            co_await Seconds(perKey - interval);
        }
    }
}

Routine ExhaustEngine::Pulse(int key, float seconds) {
    const Curve& bell = CurveManager::GetCurve(CurveType::Bell);
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        const float weight = bell.Evaluate(elapsed / seconds) * magnitude;
        for (const auto& renderer : renderers_) renderer->SetBlendShapeWeight(key, weight);
        co_await NextFrame();
    }
}

void ExhaustEngine::Activate(int index, Color color) {
    Node& child = node().Child(index);
    child.SetActive(true);
    child.Get<MeshRenderer>()->materials.at(1).color = color;
}

}  // namespace vantorq
