/*
 * Plays a rumble on the first haptic device that supports it.
 */
#include "engine/platform/Haptics.h"

#include <SDL.h>

#include "engine/core/Math.h"

namespace vantorq::Haptics {
namespace {

// SDL closes the device when the window shuts it down.
SDL_Haptic* OpenFirstRumbler() {
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* device = SDL_HapticOpen(index);
        if (device && SDL_HapticRumbleInit(device) == 0) return device;
        if (device) SDL_HapticClose(device);
    }
    return nullptr;
}

}  // namespace

void Rumble(float strength, float seconds) {
    if (!SDL_WasInit(SDL_INIT_HAPTIC)) return;
    // Searched for once, and finding none is remembered too. The check above comes first, so that
    // a call before SDL's haptics are up does not settle on null.
    static SDL_Haptic* const device = OpenFirstRumbler();
    if (device) SDL_HapticRumblePlay(device, Clamp01(strength), RoundToInt(seconds * 1000));
}

}  // namespace vantorq::Haptics
