#include "engine/platform/AudioOutput.h"

#include <SDL.h>

namespace vantorq {
namespace {

/// Frames that the card asks for at once: 23 ms at 44.1 kHz, short enough for a tap to be heard with it.
constexpr Uint16 kFramesAsked = 1024;

}  // namespace

AudioOutput::AudioOutput(int sampleRate, Fill fill) : fill_(std::move(fill)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kFramesAsked;
    wanted.callback = &AudioOutput::Ask;
    wanted.userdata = this;
    // Whatever the card plays, SDL converts to it: the mix is always made as asked.
    SDL_AudioSpec given{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &given, 0);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::SetPaused(bool paused) {
    if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void AudioOutput::Ask(void* self, unsigned char* stream, int bytes) {
    const std::span frames(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float));
    static_cast<AudioOutput*>(self)->fill_(frames);
}

}  // namespace vantorq
