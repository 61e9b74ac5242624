/*
 * Turns sounds into finished samples: oscillators and filters advance one sample per call, and a
 * Tape sums the voices that run them. Finish comes last, because it evens out and scales whatever
 * has been added and then gives the samples away. Record wraps this sequence in a function and
 * keeps one clip per name for as long as the program runs.
 */
#include "content/sounds/Synth.h"

#include <map>
#include <numeric>

namespace vantorq::synth {
namespace {

constexpr float kFadeIn = 0.001f;
constexpr float kFadeOut = 0.012f;
constexpr float kSeamOverlap = 0.25f;

/// Rounds off a wave's jump over the two samples around it, which would otherwise fold down into a harsh whine.
float Rounding(float phase, float hertz) {
    const float width = hertz * kSampleSeconds;
    // `width` is the phase covered in one sample, so at most the sample on either side of the jump
    // is touched. A quarter of a sample after it, `after` is 0.75 and the wave is lifted by 0.56.
    const float after = 1 - phase / width, before = 1 - (1 - phase) / width;
    return after > 0 ? after * after : before > 0 ? -before * before : 0;
}

float SawAt(float phase, float hertz) {
    return 2 * phase - 1 + Rounding(phase, hertz);
}

}  // namespace

float Pitch(float note) {
    return 440 * std::exp2((note - 69) / 12);
}

float Oscillator::Advance(float hertz) {
    phase_ += hertz * kSampleSeconds;
    // Dropping whole turns keeps the phase small, so a long note loses no precision.
    return phase_ -= std::floor(phase_);
}

float Oscillator::Saw(float hertz) {
    return SawAt(Advance(hertz), hertz);
}

float Oscillator::Square(float hertz) {
    const float phase = Advance(hertz);
    // Two saws half a turn apart leave -1 in the first half and 1 in the second. Both use one
    // phase, since a second Advance would double the pitch.
    return SawAt(phase, hertz) - SawAt(phase < 0.5f ? phase + 0.5f : phase - 0.5f, hertz);
}

// Run twice a sample, which keeps it stable up to the highest cutoff allowed.
float Filter::Low(float input, float hertz, float sharpness) {
    constexpr float kHighestCutoff = 9000;
    // Half the step of a full sample, as the loop below runs twice.
    const float rate = kPi * std::min(hertz, kHighestCutoff) * kSampleSeconds;
    for (int half = 0; half < 2; ++half) {
        low_ += rate * band_;
        band_ += rate * (input - low_ - band_ / sharpness);
    }
    return low_;
}

float Filter::Band(float input, float hertz, float sharpness) {
    // This moves the filter on by a sample, so calling Low as well for the same sample would run
    // it at double speed.
    Low(input, hertz, sharpness);
    return band_ / sharpness;
}

Tape::Tape(float seconds, Ends ends) : samples_(RoundToInt(seconds * kSampleRate)), ends_(ends) {}

void Tape::Add(float start, float seconds, float gain, const Sound& sound) {
    // Shortening the voice here, not just cutting it, puts its fade-out at the tape's end. A start
    // past the end leaves nothing to add.
    if (ends_ == Ends::Stop) seconds = std::min(seconds, Seconds() - start);
    // Each voice gets a seed of its own, so noises differ within a tape but come out the same
    // every time.
    Voice voice{.rng = Rng(++voiceCount_ + samples_.size())};
    const int first = RoundToInt(start * kSampleRate);
    for (int i = 0, count = ToInt(seconds * kSampleRate); i < count; ++i) {
        const float t = i * kSampleSeconds;
        samples_[(first + i) % samples_.size()] +=
            gain * Attack(t, kFadeIn) * Attack(seconds - t, kFadeOut) * sound(voice, t);
    }
}

void Tape::AddBed(float gain, const Sound& sound) {
    const float length = Seconds() + kSeamOverlap;
    Add(0, length, gain, [&](Voice& voice, float t) {
        // Where the bed overlaps itself, the squares of the two gains add up to 1, which keeps
        // unrelated noise equally loud: midway both are 0.71.
        return sound(voice, t) * std::sqrt(Attack(t, kSeamOverlap) * Attack(length - t, kSeamOverlap));
    });
}

void Tape::Echo(float delay, float gain) {
    // Reading from a copy gives one echo; otherwise echoes would be echoed in turn.
    const AudioClip::Samples dry = samples_;
    const size_t shift = RoundToInt(delay * kSampleRate);
    for (size_t i = 0; i < dry.size(); ++i) {
        if (ends_ == Ends::Loop || i + shift < dry.size()) samples_[(i + shift) % dry.size()] += gain * dry[i];
    }
}

AudioClip::Samples Tape::Finish(float peak) && {
    // A loop has no start to click at, so an offset that its voices left (the motor's barks push one way) can go. It
    // would only take room from the mix.
    if (ends_ == Ends::Loop) {
        const float offset = std::accumulate(samples_.begin(), samples_.end(), 0.0) / samples_.size();
        for (float& sample : samples_) sample -= offset;
    }
    float loudest = 0;
    for (const float sample : samples_) loudest = std::max(loudest, std::abs(sample));
    for (size_t i = 0; i < samples_.size(); ++i) {
        const float fade = ends_ == Ends::Loop ? 1 : Attack((samples_.size() - 1 - i) * kSampleSeconds, kFadeOut);
        samples_[i] *= Ratio(peak, loudest) * fade;
    }
    return std::move(samples_);
}

ClipPtr Record(const std::string& name, float seconds, float peak, std::function<void(Tape&)> record, Tape::Ends ends) {
    static std::map<std::string, AudioClip> clips;
    const auto synthesize = [=] {
        Tape tape(seconds, ends);
        record(tape);
        return std::move(tape).Finish(peak);
    };
    // For a known name try_emplace ignores the other arguments, so the first recording stands. A
    // map never moves its entries, so earlier pointers stay valid as it grows.
    return &clips.try_emplace(name, seconds, synthesize).first->second;
}

}  // namespace vantorq::synth
