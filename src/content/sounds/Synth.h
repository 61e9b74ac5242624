#pragma once

#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

/// The few parts from which every sound is made. Times are seconds and pitches hertz.
namespace vantorq::synth {

inline constexpr float kSampleSeconds = 1.f / kSampleRate;

/// Of a note counted in semitones, 69 being concert A.
float Pitch(float note);
/// Falls from 1 by a factor of e every `seconds`.
inline float Decay(float t, float seconds) {
    return std::exp(-t / seconds);
}
/// Rises from 0 to 1 over `seconds`.
inline float Attack(float t, float seconds) {
    return Clamp01(t / seconds);
}
/// Rises from 0 and is back there after `seconds`.
inline float Swell(float t, float seconds) {
    return std::sin(kPi * Clamp01(t / seconds));
}
inline float Wobble(float t, float hertz) {
    return std::sin(2 * kPi * hertz * t);
}

/// Each call gives the next sample, so the pitch may change freely.
class Oscillator {
public:
    float Sine(float hertz) { return std::sin(2 * kPi * Advance(hertz)); }
    float Triangle(float hertz) { return 4 * std::abs(Advance(hertz) - 0.5f) - 1; }
    float Saw(float hertz);
    float Square(float hertz);

private:
    float Advance(float hertz);

    float phase_ = 0;
};

/// Two poles; a sharpness above 1 rings at the cutoff.
class Filter {
public:
    float Low(float input, float hertz, float sharpness = 0.8f);
    float Band(float input, float hertz, float sharpness = 2);
    float High(float input, float hertz) { return input - Low(input, hertz); }

private:
    float low_ = 0;
    float band_ = 0;
};

/// What one sounding thing keeps from sample to sample.
struct Voice {
    float Noise() { return rng.Range(-1.f, 1.f); }

    Oscillator a, b, c;
    Filter filter, second;
    Rng rng;
};

/// Gives the sample at `t` seconds after its own start.
using Sound = std::function<float(Voice&, float t)>;

/// A stretch of sound that voices are laid into. In a looping one, what runs over the end comes in at the start.
class Tape {
public:
    enum class Ends { Stop, Loop };

    Tape(float seconds, Ends ends);

    /// The voice fades in and out over a few milliseconds, so that it never clicks.
    void Add(float start, float seconds, float gain, const Sound& sound);
    /// Fills a looping tape with an unbroken noise, faded into itself across the seam.
    void AddBed(float gain, const Sound& sound);
    void Echo(float delay, float gain);
    /// The samples, scaled so that the loudest is `peak`.
    AudioClip::Samples Finish(float peak) &&;

    float Seconds() const { return samples_.size() * kSampleSeconds; }

private:
    AudioClip::Samples samples_;
    Ends ends_;
    uint64_t voiceCount_ = 0;
};

/// A clip that `record` lays out when it is first heard. Asking for the same name again gives the same clip.
ClipPtr Record(const std::string& name, float seconds, float peak, std::function<void(Tape&)> record,
               Tape::Ends ends = Tape::Ends::Stop);

}  // namespace vantorq::synth
