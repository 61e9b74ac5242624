#pragma once

#include <future>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioSource.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace vantorq {

/// Makes the scene's audio sources heard, through OpenAL. It only reads the scene. Without a device it does nothing.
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

    /// How often and how deep the mix has been held down since the device opened. A level within 0.1 dB of full
    /// counts as full.
    struct Limiting {
        /// Times the level went down from full.
        int lowerings = 0;
        /// Of those, the ones that went more than 1 dB down before the level was full again.
        int deepLowerings = 0;
        float deepestDb = 0;
        /// On the game's unscaled clock.
        double secondsLowered = 0;
    };
    const Limiting& Limited() const { return limiting_; }

private:
    struct Buffer {
        std::future<AudioClip::Samples> samples;
        unsigned name = 0;
        /// The clip's loudness over time, to foresee its peaks.
        std::vector<float> envelope;
        /// The clip itself, to add up the mix ahead where the envelopes say that it might be too loud.
        AudioClip::Samples wave;
    };

    struct Voice {
        unsigned name = 0;
        bool wanted = true;
        bool fading = false;
        /// When it would end by itself, on the game's unscaled clock.
        double endTime = 0;
        /// Of its clip's buffer.
        const std::vector<float>* envelope = nullptr;
        const AudioClip::Samples* wave = nullptr;
        /// How much of the clip reaches the louder side of the mix.
        float reach = 0;
        float pitch = 1;
        bool loops = false;
        /// It comes from a place, so that the two sides hear it unlike.
        bool placed = false;
        /// It starts at the next stride of mixing, so that it starts at the level set now.
        bool starting = true;
    };

    /// What the voices add up to in each of the next samples, as they reach the louder side.
    struct Foreseen {
        std::vector<float> starting;
        std::vector<float> playing;
    };

    unsigned BufferOf(ClipPtr clip);
    Voice* VoiceOf(const AudioSource::Playback& playback);
    void Tune(Voice& voice, const AudioSource& source, const AudioSource::Playback& playback);
    void RetireVoices();
    /// Sets the level of the whole mix.
    void Govern();
    /// The highest level, up to 1, that keeps the mix in the next steps under the ceiling.
    float WantedLevel() const;
    void AddPeaksAhead(const Voice& voice, std::span<float> peaks) const;
    float LevelForSum() const;
    void AddWaveAhead(const Voice& voice, Foreseen& mix) const;
    void NoteLevel();

    Output output_;
    std::unique_ptr<ALCdevice_struct, void (*)(ALCdevice_struct*)> device_;
    std::unique_ptr<ALCcontext_struct, void (*)(ALCcontext_struct*)> context_;
    std::map<ClipPtr, Buffer> buffers_;
    std::map<uint64_t, Voice> voices_;
    /// The share of kLoudness that the mix plays at: below 1 while Govern holds a loud moment down.
    float level_ = 1;
    /// Samples over which the device glides from one gain to the next: its stride of mixing.
    size_t glide_ = 0;
    Limiting limiting_;
    /// How deep the present lowering has gone, in dB; 0 at full.
    float loweringDb_ = 0;
};

}  // namespace vantorq
