#pragma once

#include <functional>
#include <vector>

namespace vantorq {

inline constexpr int kSampleRate = 44100;

/// A mono sound that is computed, not stored. That happens off the main thread, and only if there is a device to hear
/// it.
class AudioClip {
public:
    /// At kSampleRate, each -1..1.
    using Samples = std::vector<float>;

    AudioClip(float seconds, std::function<Samples()> synthesize)
        : seconds_(seconds), synthesize_(std::move(synthesize)) {}

    float Length() const { return seconds_; }
    /// Safe to call from any thread.
    Samples Synthesize() const { return synthesize_(); }

private:
    float seconds_;
    std::function<Samples()> synthesize_;
};

/// Clips live as long as the process, so a plain pointer to one is always good. Null is silence.
using ClipPtr = const AudioClip*;

}  // namespace vantorq
