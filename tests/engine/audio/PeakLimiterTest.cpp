#include <functional>

#include <gtest/gtest.h>

#include "engine/audio/PeakLimiter.h"
#include "engine/core/Math.h"

namespace vantorq {
namespace {

constexpr int kRate = 44100;
constexpr PeakLimiter::Settings kSettings{.sampleRate = kRate, .ceiling = 0.88f};
/// Its 5 ms, in frames.
constexpr size_t kLookAhead = 220;

float Decibels(float gain) {
    return 20 * std::log10(gain);
}

/// What came out of the limiter for a mono stream played on both sides, and the level that it was played at.
struct Heard {
    std::vector<float> in;
    std::vector<float> out;
    PeakLimiter::Limiting limiting;

    /// Of the frame that went in at `frame`. The streams here never cross zero, so that it can be read off them.
    float GainAt(size_t frame) const { return out[frame + kLookAhead] / in[frame]; }
};

/// Plays `seconds` of the stream through the limiter, in the card's strides of 1024 frames.
Heard Limit(float seconds, const std::function<float(float time)>& stream) {
    Heard heard;
    const size_t frames = static_cast<size_t>(seconds * kRate);
    for (size_t i = 0; i < frames; ++i) heard.in.push_back(stream(static_cast<float>(i) / kRate));
    PeakLimiter limiter(kSettings);
    constexpr size_t kStride = 1024;
    for (size_t from = 0; from < frames; from += kStride) {
        std::vector<float> stereo;
        for (size_t i = from; i < std::min(frames, from + kStride); ++i) stereo.insert(stereo.end(), 2, heard.in[i]);
        limiter.Process(stereo);
        for (size_t i = 0; i < stereo.size(); i += 2) heard.out.push_back(stereo[i]);
    }
    heard.limiting = limiter.Limited();
    return heard;
}

float PeakOf(const std::vector<float>& samples, size_t from = 0, size_t to = SIZE_MAX) {
    float peak = 0;
    for (size_t i = from; i < std::min(to, samples.size()); ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

/// A hum that never falls to zero, with a burst on top from `start` for `length` seconds.
std::function<float(float)> BurstOverHum(float hum, float burst, float start, float length) {
    return [=](float time) {
        const float wave = 0.75f + 0.25f * std::sin(2 * kPi * 220 * time);
        const bool bursting = time >= start && time < start + length;
        return wave * (hum + (bursting ? burst : 0));
    };
}

// A peak is met with just the lowering that it needs: the sum of what sounds at once, not a forecast of it.
TEST(PeakLimiter, LowersTheLevelJustAsFarAsTheLoudestSampleNeeds) {
    struct Case {
        const char* what;
        float hum, burst, length;
    };
    const Case cases[] = {
        {"a click over a quiet hum", 0.1f, 1.2f, 0.0005f},
        {"a short sound over a loud mix", 0.8f, 0.6f, 0.05f},
        {"a long loud stretch", 0.2f, 1.6f, 0.5f},
        {"a sound that barely passes", 0.7f, 0.25f, 0.1f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Heard heard = Limit(1.5f, BurstOverHum(test.hum, test.burst, 0.2f, test.length));
        const float neededDb = Decibels(PeakOf(heard.in) / kSettings.ceiling);
        EXPECT_LE(PeakOf(heard.out), kSettings.ceiling);
        EXPECT_EQ(heard.limiting.lowerings, 1);
        EXPECT_NEAR(heard.limiting.deepestDb, neededDb, 0.05f);
        EXPECT_LT(heard.limiting.mostBeyondNeedDb, 0.05f);
        // Before the burst and once it has long passed, the mix plays as it came.
        EXPECT_FLOAT_EQ(heard.GainAt(kRate / 10), 1);
        EXPECT_FLOAT_EQ(heard.GainAt(heard.in.size() - kLookAhead - 1), 1);
    }
}

// The level glides down over the look-ahead, is held while the loud moment lasts, and climbs back at its steady rate.
TEST(PeakLimiter, GlidesDownBeforeALoudMomentAndComesBackSteadilyAfterIt) {
    constexpr float kStart = 0.2f, kLength = 0.3f;
    const Heard heard = Limit(1.2f, BurstOverHum(0.2f, 1.6f, kStart, kLength));
    const auto frameAt = [](float time) { return static_cast<size_t>(time * kRate); };
    const float needed = kSettings.ceiling / PeakOf(heard.in);

    // The whole way down: from a look-ahead before the glide can start, while the level is still full, to the bottom.
    float steepest = 0;
    const size_t before = frameAt(kStart) - 2 * kLookAhead;
    ASSERT_FLOAT_EQ(heard.GainAt(before), 1);
    for (size_t i = before; i < frameAt(kStart + 0.01f); ++i)
        steepest = std::max(steepest, heard.GainAt(i) - heard.GainAt(i + 1));
    EXPECT_LT(steepest, 2.f / kLookAhead) << "a sudden drop would click";

    // Across the loud moment the level never goes deeper than its loudest sample needs, so nothing of it drops out.
    for (size_t i = frameAt(kStart); i < frameAt(kStart + kLength); ++i) ASSERT_GE(heard.GainAt(i), needed * 0.999f);

    // Back within 0.1 dB at 20 dB a second, after the 30 ms hold.
    const float recoverySeconds = 0.03f + (-Decibels(needed) - 0.1f) / 20;
    const size_t ended = frameAt(kStart + kLength);
    EXPECT_LT(heard.GainAt(ended + frameAt(recoverySeconds - 0.02f)), 0.99f);
    EXPECT_GT(heard.GainAt(ended + frameAt(recoverySeconds + 0.02f)), 0.988f);
}

TEST(PeakLimiter, HoldsBothSidesDownAlikeWhenOnlyOneIsLoud) {
    PeakLimiter limiter(kSettings);
    std::vector<float> frames;
    for (int i = 0; i < 4096; ++i) frames.insert(frames.end(), {0.3f, i >= 2048 ? 1.76f : 0.3f});
    limiter.Process(frames);
    const size_t late = 2 * 4000;
    EXPECT_NEAR(frames[late], 0.15f, 1e-4f);
    EXPECT_NEAR(frames[late + 1], kSettings.ceiling, 1e-4f);
}

}  // namespace
}  // namespace vantorq
