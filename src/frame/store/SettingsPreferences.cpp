/*
 * Binds each of the player's settings and the developer's options to a typed key and puts plain
 * getters and setters over it. The on/off values pass straight through to their preference. The
 * two steering values differ: each pairs the player's choice with a second key that records the
 * value the game itself uses, and a read falls back from the first to the second. The wipes act on
 * whichever store is current.
 */
#include "frame/flow/Main.h"
#include "frame/store/Preference.h"
#include "frame/store/PreferenceManager.h"
#include "race/steering/PlayerSteering.h"

// The keys of the player's settings and the developer's options, and the wipes of the store.
namespace vantorq::PreferenceManager {
namespace {

const Preference<bool> kSound{"isSoundOn", true, IfAbsent::Write};
const Preference<bool> kMusic{"isMusicOn", true, IfAbsent::Write};
const Preference<bool> kHaptic{"isHapticOn", true, IfAbsent::Write};
const Preference<bool> kBypassAds{"bypass_ad", true, IfAbsent::Write};
const Preference<bool> kEarnWhileSkipping{"toggle_skip_time", false, IfAbsent::Write};
const Preference<float> kRotation{"controls_rotation_speed"};
const Preference<float> kDefaultRotation{"controls_rotation_speed_def", 50};
const Preference<float> kSensitivity{"controls_sensitivity"};
const Preference<float> kDefaultSensitivity{"controls_sensitivity_def", 1};

// A stored choice wins. Without one, the live steering value is copied into the default key and
// returned, so each such read refreshes that key. Before Main or its steering exists, the plain
// fallback (50 for rotation, 1 for sensitivity) is returned and nothing is written.
float SteeringValue(const Preference<float>& chosen, const Preference<float>& original, float PlayerSteering::*value) {
    if (const std::optional<float> choice = chosen.Find()) return *choice;
    if (!Main::instance || !Main::instance->playerSteering) return original.fallback;
    original.Set(*Main::instance->playerSteering.*value);
    return original.Get();
}

}  // namespace

// The keys that survive DeleteAllButSettings. The steering and developer keys are not among them,
// so that wipe removes them; a new setting must be added here to be kept.
bool IsSetting(std::string_view key) {
    return key == kSound.key || key == kMusic.key || key == kHaptic.key;
}

void DeleteAll() {
    PreferenceStore::Current().DeleteAll();
}

void DeleteAllButSettings() {
    PreferenceStore::Current().DeleteKeysIf([](std::string_view key) { return !IsSetting(key); });
}

bool GetSoundState() {
    return kSound.Get();
}

void SetSoundState(bool on) {
    kSound.Set(on);
}

bool GetMusicState() {
    return kMusic.Get();
}

void SetMusicState(bool on) {
    kMusic.Set(on);
}

bool GetHapticState() {
    return kHaptic.Get();
}

void SetHapticState(bool on) {
    kHaptic.Set(on);
}

bool GetDebugBypassAds() {
    return kBypassAds.Get();
}

void SetDebugBypassAds(bool bypass) {
    kBypassAds.Set(bypass);
}

bool GetDebugEarnWhileSkipping() {
    return kEarnWhileSkipping.Get();
}

void SetDebugEarnWhileSkipping(bool earn) {
    kEarnWhileSkipping.Set(earn);
}

float GetControlsRotation() {
    return SteeringValue(kRotation, kDefaultRotation, &PlayerSteering::rotateSpeed);
}

void SetControlsRotation(float speed) {
    kRotation.Set(speed);
}

float GetDefaultRotation() {
    return kDefaultRotation.Get();
}

float GetControlsSensitivity() {
    return SteeringValue(kSensitivity, kDefaultSensitivity, &PlayerSteering::screenSensitivity);
}

void SetControlsSensitivity(float sensitivity) {
    kSensitivity.Set(sensitivity);
}

float GetDefaultSensitivity() {
    return kDefaultSensitivity.Get();
}

}  // namespace vantorq::PreferenceManager
