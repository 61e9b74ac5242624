#pragma once

#include <functional>
#include <span>

namespace vantorq {

/// The sound card. It asks for stereo frames, left and right in turn, from a thread of its own, as it needs them.
class AudioOutput {
public:
    /// Fills the frames it is given. Called on the card's thread.
    using Fill = std::function<void(std::span<float> frames)>;

    /// Opens the system's default output and starts asking. Where there is none, it stays closed.
    AudioOutput(int sampleRate, Fill fill);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool IsOpen() const { return device_ != 0; }
    /// A paused card plays silence and asks for nothing.
    void SetPaused(bool paused);

private:
    static void Ask(void* self, unsigned char* stream, int bytes);

    Fill fill_;
    unsigned device_ = 0;
};

}  // namespace vantorq
