#pragma once

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/PeakLimiter.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace vantorq {

class AudioOutput;

/// Makes the scene's audio sources heard: OpenAL mixes them into memory, and the mix is limited on its way to the
/// speaker. It only reads the scene. Without a device it does nothing.
class AudioDevice {
public:
    enum class Output {
        Speakers,
        /// Mixed on request by Listen; for tests.
        Memory,
    };

    explicit AudioDevice(Output output);
    ~AudioDevice();

    /// After each frame: starts, tunes and stops the voices to match the sources.
    void Update();
    void SetPaused(bool paused);
    /// The next stretch of the mix, left and right in turn. For Output::Memory.
    std::vector<float> Listen(float seconds);

    struct Stretch {
        /// As the speaker plays it.
        std::vector<float> limited;
        /// As it was mixed, before the limiter held it down and made it late by LimiterDelay() frames.
        std::vector<float> unlimited;
    };
    /// The next stretch of the mix, before and after the limiter. For Output::Memory.
    Stretch ListenBeforeAndAfterLimiting(float seconds);
    /// The loudest sample that the speaker plays.
    float Ceiling() const { return limiter_.Ceiling(); }
    size_t LimiterDelay() const { return limiter_.Delay(); }

    using Limiting = PeakLimiter::Limiting;
    /// How often and how deep the mix has been held down since the device opened.
    Limiting Limited() const;

private:
    struct Buffer {
        std::future<AudioClip::Samples> samples;
        unsigned name = 0;
    };

    struct Voice {
        unsigned name = 0;
        bool wanted = true;
        bool fading = false;
        /// When it would end by itself, on the game's unscaled clock.
        double endTime = 0;
    };

    unsigned BufferOf(ClipPtr clip);
    Voice* VoiceOf(const AudioSource::Playback& playback);
    void Tune(Voice& voice, const AudioSource& source, const AudioSource::Playback& playback);
    void RetireVoices();
    /// Mixes the next frames and limits them, keeping them as they were mixed in `unlimited` where it is given. On the
    /// speaker's thread, or the caller's for Output::Memory.
    void Render(std::span<float> frames, std::vector<float>* unlimited = nullptr);

    std::unique_ptr<ALCdevice_struct, void (*)(ALCdevice_struct*)> device_;
    std::unique_ptr<ALCcontext_struct, void (*)(ALCcontext_struct*)> context_;
    std::map<ClipPtr, Buffer> buffers_;
    std::map<uint64_t, Voice> voices_;
    Output output_;
    /// Rendering and the limiter's count.
    mutable std::mutex mixing_;
    PeakLimiter limiter_;
    /// Last, so that it stops asking for the mix before the rest goes.
    std::unique_ptr<AudioOutput> speakers_;
};

}  // namespace vantorq
