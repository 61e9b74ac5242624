/*
 * Runs the whole game with its settings switched and checks what is then heard, drawn and driving.
 * A test launches from a small JSON store, acts through button clicks or straight on the managers,
 * and reads the outcome back from those managers. The two static helpers look the managers up anew
 * at each call, so they still hold after a restart.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/EngineSound.h"
#include "engine/render/Environment.h"
#include "engine/render/pictures/ScreenCapture.h"
#include "engine/scene/Scene.h"
#include "frame/audio/MusicManager.h"
#include "frame/audio/SoundManager.h"
#include "frame/settings/HapticManager.h"
#include "frame/settings/SettingsManager.h"
#include "meta/traffic/IdleTrafficCar.h"
#include "support/GameTest.h"

namespace vantorq {
namespace {

class SettingsTest : public GameTest {
protected:
    static bool EngineSounds() { return SoundManager::instance->carSound->node().IsActive(); }
    static AudioSource& Music() { return *MusicManager::instance->node().Get<AudioSource>(); }
};

TEST_F(SettingsTest, SwitchesApplyAtOnceAndAgainAtTheNextLaunch) {
    Launch(R"({"fakeLevel": 3})");
    game->Click("settings");
    for (const char* name : {"sound", "music", "vibration"}) game->ClickWhenReady(name);
    // The first pass sees the effect of the clicks, the second what a fresh launch makes of the
    // saved switches.
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_TRUE(SoundManager::instance->oneShotSource->mute);
        EXPECT_FALSE(EngineSounds());
        EXPECT_TRUE(Music().mute);
        // The flag is static and would keep its value through Restart(). Setting it to true means
        // the second pass succeeds only if the launch itself switches it off again.
        EXPECT_FALSE(std::exchange(HapticManager::isHapticOn, true));
        Restart();
    }
}

TEST_F(SettingsTest, TheGameIsHeardWithoutClippingAndIsSilentWhenSwitchedOff) {
    Launch(R"({"fakeLevel": 3})");
    AudioDevice device(AudioDevice::Output::Memory);
    const auto peakOverASecond = [&] {
        float peak = 0;
        SoundManager::instance->PlayNitroSFX();
        SoundManager::instance->SetCrowdSound(true);
        for (int frame = 0; frame < 60; ++frame) {
            // Explosions start at frames 0, 10 and so on to 50, so six of them overlap the nitro
            // and the crowd and push the mix towards its limit.
            if (frame % 10 == 0) SoundManager::Play(SoundFX::Explosion);
            game->Frame();
            device.Update();
            for (const float sample : device.Listen(game->FrameSeconds())) peak = std::max(peak, std::abs(sample));
        }
        return peak;
    };
    // Above 0.1 the mix is plainly audible; a sample beyond 1 would be clipped.
    EXPECT_THAT(peakOverASecond(), testing::AllOf(testing::Gt(0.1f), testing::Le(1)));

    SettingsManager::SyncSettings(false, false, false);
    peakOverASecond();  // what was sounding dies away
    EXPECT_LT(peakOverASecond(), 1e-4f);
}

TEST_F(SettingsTest, LeavingTheShowroomDoesNotBringBackAnEngineThatWasSwitchedOff) {
    Launch(R"({"fakeLevel": 3, "isSoundOn": 0})");
    SoundManager::instance->MuteCarSound(true);
    SoundManager::instance->MuteCarSound(false);
    EXPECT_FALSE(EngineSounds());
    // Lifting the car's own mute was not enough while the sound setting was off; lifting the
    // general mute brings the engine back.
    SoundManager::instance->MuteSound(false);
    EXPECT_TRUE(EngineSounds());
}

TEST_F(SettingsTest, NitroPlaysItsIntroThenLoopsUntilItFadesOut) {
    Launch(R"({"fakeLevel": 3})");
    SoundManager& sound = *SoundManager::instance;
    sound.PlayNitroSFX();
    EXPECT_EQ(sound.nitroSource->clip, sound.nitroIntro);
    // One second more than both clips last, so a source that is still playing must be repeating
    // the loop.
    game->Run(sound.nitroIntro->Length() + sound.nitroLoop->Length() + 1);
    EXPECT_TRUE(sound.nitroSource->IsPlaying());
    sound.StopNitroSFX();
    game->Run(0.6f);
    EXPECT_FALSE(sound.nitroSource->IsPlaying());
}

TEST_F(SettingsTest, ADeveloperSwitchesShadowsAndTrafficAndTakesAScreenshot) {
    options.launch.developerTools = true;
    Launch(R"({"fakeLevel": 3})");
    game->ClickWhenReady("continue");
    game->Run(4);
    // A reference, so that each later check reads the current strength, while the next line keeps
    // a copy from before the switches are touched.
    const float& shadow = Environment::Current()->lighting.shadowStrength;
    const float weathersShadow = shadow;
    game->Click("settings");
    for (const bool on : {false, true}) {
        for (const char* name : {"shadows", "traffic"}) game->ClickWhenReady(name);
        EXPECT_EQ(shadow, on ? weathersShadow : 0);
        EXPECT_EQ(Scene::Find<IdleTrafficCar>() != nullptr, on);
    }

    game->Click("screenshot");
    const auto requests = ScreenCapture::TakeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].parent_path(), folder.Path());
    EXPECT_THAT(requests[0].filename().string(), testing::MatchesRegex("ss_[0-9]+\\.png"));
}

TEST_F(SettingsTest, TheTuneChangesWithTheChapter) {
    for (const auto& [level, tune] : {std::pair{0, 0}, {4, 0}, {5, 1}, {16, 3}, {17, 0}})
        EXPECT_EQ(MusicManager::GetChapterIndex(level), tune);
}

}  // namespace
}  // namespace vantorq
