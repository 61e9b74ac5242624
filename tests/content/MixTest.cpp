#include <algorithm>
#include <numeric>

#include "engine/audio/AudioDevice.h"
#include "frame/audio/SoundManager.h"
#include "frame/flow/Main.h"
#include "race/flow/RaceManager.h"
#include "support/GameTest.h"

namespace vantorq {
namespace {

float Decibels(double amplitude) {
    return static_cast<float>(20 * std::log10(amplitude));
}

/// How much deeper than needed the limiter took the mix at its worst dip, in dB, read off the mix before and after it.
/// A dip runs while the mix comes out quieter than it went in, and needs no more than brings the loudest sample that
/// went in during it down to the ceiling.
float MostBeyondNeedDb(const AudioDevice::Stretch& mix, float ceiling, size_t delay) {
    float most = 0;
    float deepest = 1, loudest = 0;
    const auto endDip = [&] {
        if (deepest < 1) most = std::max(most, Decibels(std::min(1.f, ceiling / loudest) / deepest));
        deepest = 1;
        loudest = 0;
    };
    for (size_t in = 0, out = 2 * delay; out + 1 < mix.limited.size(); in += 2, out += 2) {
        const float left = std::abs(mix.unlimited[in]), right = std::abs(mix.unlimited[in + 1]);
        // Both sides are held down alike: the louder one tells the level best. Silence tells nothing.
        const size_t side = left >= right ? 0 : 1;
        if (mix.unlimited[in + side] == 0) continue;
        const float gain = mix.limited[out + side] / mix.unlimited[in + side];
        if (gain >= 1) {
            endDip();
            continue;
        }
        deepest = std::min(deepest, gain);
        loudest = std::max({loudest, left, right});
    }
    endDip();
    return most;
}

/// The whole game as its speaker plays it.
class MixTest : public GameTest {
protected:
    struct Levels {
        float rms;
        float peak;
        /// Measured from the mix itself, before and after the limiter.
        float mostBeyondNeedDb;
        AudioDevice::Limiting limited;
    };

    /// Runs the game for that long, doing `each` before every frame, and measures the mix in dBFS.
    Levels Listen(float seconds, const std::function<void(int frame)>& each) {
        AudioDevice device(AudioDevice::Output::Memory);
        AudioDevice::Stretch mix;
        for (int frame = 0; frame < RoundToInt(seconds / game->FrameSeconds()); ++frame) {
            each(frame);
            game->Frame();
            device.Update();
            const AudioDevice::Stretch stretch = device.ListenBeforeAndAfterLimiting(game->FrameSeconds());
            mix.limited.insert(mix.limited.end(), stretch.limited.begin(), stretch.limited.end());
            mix.unlimited.insert(mix.unlimited.end(), stretch.unlimited.begin(), stretch.unlimited.end());
        }
        double energy = 0, peak = 0;
        for (const float sample : mix.limited) {
            energy += sample * sample;
            peak = std::max(peak, static_cast<double>(std::abs(sample)));
        }
        return {Decibels(std::sqrt(energy / mix.limited.size())), Decibels(peak),
                MostBeyondNeedDb(mix, device.Ceiling(), device.LimiterDelay()), device.Limited()};
    }

    /// Holds the car on the gas for a while after the start.
    void StartRace() {
        Launch(R"({"fakeLevel": 3, "tutorialPlayed_fever": 1, "tutorialPlayed_drag": 1})");
        game->ClickWhenReady("race");
        game->ClickWhenReady("race-regular");
        ASSERT_TRUE(game->RunUntil([] { return RaceManager::instance->raceReady; }, 10));
        game->Press({270, 650});
        game->Run(2);
    }
};

TEST_F(MixTest, TheMergeScreenIsLoudEnoughForAPhoneWithoutClipping) {
    constexpr Vec2 kRoad{270, 290};
    constexpr int kFramesBetweenTaps = 75;
    Launch(R"({"fakeLevel": 3, "Money": 5000.0})");
    game->Run(1);
    const Levels merge = Listen(30, [&](int frame) {
        if (frame % kFramesBetweenTaps == 0) game->Tap(kRoad);
    });
    EXPECT_THAT(merge.rms, testing::AllOf(testing::Gt(-22), testing::Lt(-18)));
    EXPECT_LT(merge.peak, -1);
    // A tap over the music comes near the ceiling, and seldom passes it: only then may the music dip.
    EXPECT_LE(merge.limited.lowerings, 2);
    EXPECT_LT(merge.limited.secondsLowered, 2);
    EXPECT_LT(merge.mostBeyondNeedDb, 0.05f);
}

// Together they pass the ceiling for a moment now and then, and the mix dips a little each time and is soon back, not
// for the whole run of the nitro.
TEST_F(MixTest, TheNitroOverTheMusicAndTheEngineIsHeldDownOnlyALittle) {
    StartRace();
    SoundManager::instance->PlayNitroSFX();
    const Levels race = Listen(10, [](int) {});
    EXPECT_LT(race.peak, -1);
    EXPECT_LT(race.limited.deepestDb, 3);
    EXPECT_LT(race.limited.secondsLowered, 3);
    EXPECT_LT(race.mostBeyondNeedDb, 0.05f);
}

TEST_F(MixTest, ARaceWithEverythingAtOnceStaysUnderTheCeiling) {
    StartRace();

    SoundManager& sound = *SoundManager::instance;
    sound.PlayNitroSFX();
    sound.SetCrowdSound(true, {}, Main::instance->playerObject);
    const SoundFX crashes[] = {SoundFX::Explosion, SoundFX::CarHit, SoundFX::Brick};
    const Levels race = Listen(6, [&](int frame) {
        if (frame % 30 == 0) SoundManager::Play(crashes[frame / 30 % std::size(crashes)]);
    });
    EXPECT_GT(race.rms, -22);
    EXPECT_LT(race.peak, -1);
    // Each crash is held down by what the sounds at that moment add up to, and no more.
    EXPECT_LT(race.mostBeyondNeedDb, 0.05f);
}

}  // namespace
}  // namespace vantorq
