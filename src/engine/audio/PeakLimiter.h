#pragma once

#include <span>
#include <vector>

namespace vantorq {

/// Keeps a stereo stream under a ceiling. It hears each sample a few milliseconds before it lets it out, so it lowers
/// the level ahead of a peak, by just as much as that peak needs, and brings it back steadily after. The stream comes
/// out later by that look-ahead.
class PeakLimiter {
public:
    struct Settings {
        int sampleRate = 44100;
        /// The loudest sample that may come out, 0..1.
        float ceiling = 1;
        /// How long before a peak the level starts going down; a longer glide is softer.
        float lookAheadSeconds = 0.005f;
        /// How long the level stays down after a peak, so that the next peak of a loud moment finds it there rather
        /// than bending every wave of it.
        float holdSeconds = 0.03f;
        /// How fast the level comes back once the hold is over, in dB a second.
        float recoveryDbPerSecond = 20;
    };

    /// How often and how deep the level has gone down. A level within 0.1 dB of full counts as full.
    struct Limiting {
        /// Times the level went down from full.
        int lowerings = 0;
        /// Of those, the ones that went more than 1 dB down before the level was full again.
        int deepLowerings = 0;
        float deepestDb = 0;
        /// The most that a lowering went deeper than its loudest sample needed, in dB.
        float mostBeyondNeedDb = 0;
        double secondsLowered = 0;
    };

    explicit PeakLimiter(const Settings& settings);

    /// In place: left and right in turn.
    void Process(std::span<float> frames);
    Limiting Limited() const;
    float Ceiling() const { return settings_.ceiling; }
    /// How many frames later a frame comes out than it went in.
    size_t Delay() const { return lookAhead_; }

private:
    struct Need {
        long long frame;
        float gain;
    };

    /// The lowest level that the frames around the one coming out need: the oldest of the look-ahead's frames back to
    /// the hold before it.
    float HeldNeed(long long frame, float need);
    /// That held level, averaged over the look-ahead, so that the level glides down to each peak.
    float Glided(float held);
    void Note(float gain, float need);
    float BeyondNeedDb() const;

    Settings settings_;
    size_t lookAhead_;
    size_t window_;
    float risePerFrame_;
    float fullGain_;
    float deepGain_;

    /// The frames that have been heard but not let out yet, with what each one needs.
    std::vector<float> delayed_;
    std::vector<float> delayedNeed_;
    /// The needs in the window, each lower than all that came before it: the front is the window's lowest.
    std::vector<Need> lowest_;
    size_t lowestFront_ = 0, lowestCount_ = 0;
    /// The last look-ahead's held levels, summed.
    std::vector<float> held_;
    double heldSum_;
    long long frame_ = 0;
    float gain_ = 1;

    Limiting limiting_;
    /// Of the present lowering: its lowest level and the lowest level that its samples needed. 1 at full.
    float loweringGain_ = 1;
    float loweringNeed_ = 1;
};

}  // namespace vantorq
