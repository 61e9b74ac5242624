#pragma once

namespace vantorq {

enum class HapticType { SoftImpact, LightImpact, MediumImpact, HeavyImpact };

/// Vibration, where the player wants it and the device has it.
class HapticManager {
public:
    static inline bool isHapticOn = true;

    static void Haptic(HapticType type);
    /// By a strength of 0..1.
    static void Haptic(float strength) { Haptic(TypeOf(strength)); }
    static HapticType TypeOf(float strength);
};

}  // namespace vantorq
