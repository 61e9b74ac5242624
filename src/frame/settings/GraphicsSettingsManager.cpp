/*
 * Switches shadows through the strength of the current lighting, and traffic through its parent
 * node.
 */
#include "frame/settings/GraphicsSettingsManager.h"

#include "engine/render/Environment.h"

namespace vantorq {

void GraphicsSettingsManager::OnShadowChanged(bool on) {
    float& strength = Environment::Current()->lighting.shadowStrength;
    // Only a strength above 0 is kept, so switching off twice does not replace the stored one with
    // 0.
    if (strength > 0) shadowStrength_ = strength;
    strength = on ? shadowStrength_ : 0;
}

void GraphicsSettingsManager::OnTrafficChanged(bool on) {
    trafficParent->SetActive(on);
}

}  // namespace vantorq
