/*
 * Carries three switches between the panel, the stored preferences and the parts that obey them.
 * Start shows the stored states; a changed switch is stored first, and then all three settings are
 * read back and applied together.
 */
#include "frame/settings/SettingsManager.h"

#include "frame/audio/MusicManager.h"
#include "frame/audio/SoundManager.h"
#include "frame/settings/HapticManager.h"
#include "frame/store/PreferenceManager.h"
#include "frame/widgets/CustomToggle.h"

namespace vantorq {
namespace {

// The tap follows the change, so it is heard only when sound has been switched on.
void ConfirmChange() {
    SettingsManager::ApplyStoredSettings();
    SoundManager::Play(SoundFX::Tap);
}

}  // namespace

void SettingsManager::Start() {
    toggle_sound->SetDefaultToggle(PreferenceManager::GetSoundState());
    toggle_music->SetDefaultToggle(PreferenceManager::GetMusicState());
    toggle_haptic->SetDefaultToggle(PreferenceManager::GetHapticState());
}

void SettingsManager::SyncSettings(bool isSoundOn, bool isMusicOn, bool isHapticOn) {
    // The arguments say what is on and the managers take what is muted, hence the negation. A
    // manager that does not exist is passed over.
    if (MusicManager::instance) MusicManager::instance->MuteVolume(!isMusicOn);
    if (SoundManager::instance) SoundManager::instance->MuteSound(!isSoundOn);
    HapticManager::isHapticOn = isHapticOn;
}

void SettingsManager::ApplyStoredSettings() {
    SyncSettings(PreferenceManager::GetSoundState(), PreferenceManager::GetMusicState(),
                 PreferenceManager::GetHapticState());
}

void SettingsManager::SetSound() {
    // Stored before ConfirmChange, which applies what is in the store and would otherwise bring
    // back the old state.
    PreferenceManager::SetSoundState(toggle_sound->isOn);
    ConfirmChange();
}

void SettingsManager::SetMusic() {
    PreferenceManager::SetMusicState(toggle_music->isOn);
    ConfirmChange();
}

void SettingsManager::SetHaptic() {
    PreferenceManager::SetHapticState(toggle_haptic->isOn);
    ConfirmChange();
    // Felt only if vibration has just been switched on, because ConfirmChange has already updated
    // `isHapticOn`.
    HapticManager::Haptic(HapticType::LightImpact);
}

}  // namespace vantorq
