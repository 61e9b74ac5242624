#include "frame/settings/GraphicsSettingsManager.h"

#include "engine/render/Environment.h"

namespace vantorq {

void GraphicsSettingsManager::OnShadowChanged(bool on) {
    if (Environment* environment = Environment::Current()) {
        environment->lighting.shadowStrength = on ? Lighting{}.shadowStrength : 0;
    }
}

void GraphicsSettingsManager::OnTrafficChanged(bool on) {
    trafficParent->SetActive(on);
}

}  // namespace vantorq
