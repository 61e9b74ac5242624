/*
 * Turns a haptic type, or a strength by way of TypeOf, into a rumble of fixed strength and length.
 */
#include "frame/settings/HapticManager.h"

#include "engine/platform/Haptics.h"

namespace vantorq {

void HapticManager::Haptic(HapticType type) {
    struct Impact {
        float strength, seconds;
    };
    // Indexed by HapticType, so the rows must follow the enum's order: MediumImpact is 2 and gives
    // 0.7 for 0.05 seconds.
    static constexpr Impact kImpacts[] = {{0.2f, 0.03f}, {0.4f, 0.03f}, {0.7f, 0.05f}, {1, 0.08f}};

    const Impact& impact = kImpacts[static_cast<int>(type)];
    if (isHapticOn) Haptics::Rumble(impact.strength, impact.seconds);
}

HapticType HapticManager::TypeOf(float strength) {
    // A strength never leads to HeavyImpact: 0.33 is already LightImpact, and 1 is MediumImpact.
    if (strength < 0.33f) return HapticType::SoftImpact;
    return strength < 0.66f ? HapticType::LightImpact : HapticType::MediumImpact;
}

}  // namespace vantorq
