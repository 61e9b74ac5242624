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

/// The whole game as its speaker plays it.
class MixTest : public GameTest {
protected:
    struct Levels {
        float rms;
        float peak;
        AudioDevice::Limiting limited;
    };

    /// Runs the game for that long, doing `each` before every frame, and measures the mix in dBFS.
    Levels Listen(float seconds, const std::function<void(int frame)>& each) {
        AudioDevice device(AudioDevice::Output::Memory);
        double energy = 0, peak = 0;
        size_t count = 0;
        for (int frame = 0; frame < RoundToInt(seconds / game->FrameSeconds()); ++frame) {
            each(frame);
            game->Frame();
            device.Update();
            for (const float sample : device.Listen(game->FrameSeconds())) {
                energy += sample * sample;
                peak = std::max(peak, static_cast<double>(std::abs(sample)));
                ++count;
            }
        }
        return {Decibels(std::sqrt(energy / count)), Decibels(peak), device.Limited()};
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
    EXPECT_LT(merge.limited.mostBeyondNeedDb, 1);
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
    EXPECT_LT(race.limited.mostBeyondNeedDb, 1);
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
    EXPECT_LT(race.limited.mostBeyondNeedDb, 1);
}

}  // namespace
}  // namespace vantorq
