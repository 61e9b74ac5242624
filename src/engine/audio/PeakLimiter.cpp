#include "engine/audio/PeakLimiter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace vantorq {
namespace {

/// A level less than this far below full counts as full, in dB.
constexpr float kFullWithinDb = 0.1f;
/// A lowering deeper than this is heard plainly, in dB.
constexpr float kDeepLoweringDb = 1;

float GainOf(float decibels) {
    return std::pow(10.f, decibels / 20);
}

float Decibels(float gain) {
    return 20 * std::log10(gain);
}

}  // namespace

PeakLimiter::PeakLimiter(const Settings& settings)
    : settings_(settings),
      lookAhead_(std::max<size_t>(1, static_cast<size_t>(RoundToInt(settings.lookAheadSeconds * settings.sampleRate)))),
      window_(lookAhead_ + static_cast<size_t>(RoundToInt(settings.holdSeconds * settings.sampleRate)) + 1),
      risePerFrame_(GainOf(settings.recoveryDbPerSecond / static_cast<float>(settings.sampleRate))),
      fullGain_(GainOf(-kFullWithinDb)),
      deepGain_(GainOf(-kDeepLoweringDb)),
      delayed_(2 * lookAhead_),
      delayedNeed_(lookAhead_, 1),
      lowest_(window_ + 1),
      held_(lookAhead_, 1),
      heldSum_(static_cast<double>(lookAhead_)) {}

// Each peak asks for a level that, held over the look-ahead and the hold and averaged over the look-ahead, becomes a
// glide down to just that level as the peak comes out, a plateau while the hold lasts, and a glide back up. The level
// never goes lower than the loudest sample around needs, and never rises faster than the recovery.
void PeakLimiter::Process(std::span<float> frames) {
    const float ceiling = settings_.ceiling;
    for (size_t i = 0; i + 1 < frames.size(); i += 2) {
        const float peak = std::max(std::abs(frames[i]), std::abs(frames[i + 1]));
        const float need = peak > ceiling ? ceiling / peak : 1;
        const float glided = Glided(HeldNeed(frame_, need));
        gain_ = std::min({glided, gain_ * risePerFrame_, 1.f});

        const size_t at = static_cast<size_t>(frame_ % static_cast<long long>(lookAhead_));
        const float left = delayed_[2 * at], right = delayed_[2 * at + 1], neededThen = delayedNeed_[at];
        delayed_[2 * at] = frames[i];
        delayed_[2 * at + 1] = frames[i + 1];
        delayedNeed_[at] = need;
        // The level meets the ceiling exactly at a peak; rounding must not take it past.
        frames[i] = std::clamp(left * gain_, -ceiling, ceiling);
        frames[i + 1] = std::clamp(right * gain_, -ceiling, ceiling);
        Note(gain_, neededThen);
        ++frame_;
    }
}

float PeakLimiter::HeldNeed(long long frame, float need) {
    const size_t size = lowest_.size();
    while (lowestCount_ > 0 && lowest_[(lowestFront_ + lowestCount_ - 1) % size].gain >= need) --lowestCount_;
    lowest_[(lowestFront_ + lowestCount_++) % size] = {frame, need};
    while (lowest_[lowestFront_].frame <= frame - static_cast<long long>(window_)) {
        lowestFront_ = (lowestFront_ + 1) % size;
        --lowestCount_;
    }
    return lowest_[lowestFront_].gain;
}

float PeakLimiter::Glided(float held) {
    float& oldest = held_[static_cast<size_t>(frame_ % static_cast<long long>(lookAhead_))];
    // In double, so that no rounding builds up over a long game.
    heldSum_ += static_cast<double>(held) - oldest;
    oldest = held;
    return static_cast<float>(heldSum_ / static_cast<double>(lookAhead_));
}

void PeakLimiter::Note(float gain, float need) {
    if (gain >= fullGain_) {
        limiting_.mostBeyondNeedDb = std::max(limiting_.mostBeyondNeedDb, BeyondNeedDb());
        loweringGain_ = loweringNeed_ = 1;
        return;
    }
    if (loweringGain_ == 1) ++limiting_.lowerings;
    if (loweringGain_ >= deepGain_ && gain < deepGain_) ++limiting_.deepLowerings;
    limiting_.secondsLowered += 1.0 / settings_.sampleRate;
    if (gain >= loweringGain_ && need >= loweringNeed_) return;

    loweringGain_ = std::min(loweringGain_, gain);
    loweringNeed_ = std::min(loweringNeed_, need);
    limiting_.deepestDb = std::max(limiting_.deepestDb, -Decibels(loweringGain_));
}

PeakLimiter::Limiting PeakLimiter::Limited() const {
    Limiting limiting = limiting_;
    limiting.mostBeyondNeedDb = std::max(limiting.mostBeyondNeedDb, BeyondNeedDb());
    return limiting;
}

// Until its loudest sample has come out, a lowering is only on its way down, and has needed nothing yet.
float PeakLimiter::BeyondNeedDb() const {
    return loweringNeed_ < 1 ? std::max(0.f, Decibels(loweringNeed_ / loweringGain_)) : 0;
}

}  // namespace vantorq
