/*
 * When more than `alternateDuration` seconds have passed since the last change, switches the next
 * light on and the others off.
 */
#include "track/props/AlternatingLights.h"

namespace vantorq {

void AlternatingLights::Update() {
    if (lights.empty() || Time::Now() <= lastChangeTime_ + alternateDuration) return;
    lastChangeTime_ = Time::Now();
    // Wraps round: with three lights, 2 is followed by 0.
    lastLightIndex_ = (lastLightIndex_ + 1) % lights.size();
    for (size_t i = 0; i < lights.size(); ++i) lights[i]->SetActive(i == lastLightIndex_);
}

}  // namespace vantorq
