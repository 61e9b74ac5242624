#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class CustomToggle;

/// The settings panel's three switches: sound effects, music and vibration.
class SettingsManager : public Component {
public:
    Ref<CustomToggle> toggle_sound, toggle_music, toggle_haptic;

    static void SyncSettings(bool isSoundOn, bool isMusicOn, bool isHapticOn);
    static void ApplyStoredSettings();

    // Each applies and stores the state of its switch.
    void SetSound();
    void SetMusic();
    void SetHaptic();

private:
    void Start() override;
};

}  // namespace vantorq
