#include <numeric>

#include "content/sounds/Sounds.h"
#include "engine/audio/AudioDevice.h"
#include "support/EngineTest.h"

namespace vantorq {
namespace {

/// -1 dBFS.
constexpr float kCeiling = 0.891f;

float Peak(const std::vector<float>& samples) {
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

float Loudness(const std::vector<float>& samples) {
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

float LargestJump(const std::vector<float>& samples, size_t stride) {
    float jump = 0;
    for (size_t i = stride; i < samples.size(); ++i) jump = std::max(jump, std::abs(samples[i] - samples[i - stride]));
    return jump;
}

TEST(Sounds, EveryClipIsAudibleCentredAndEndsOrLoopsWithoutAClick) {
    using namespace Sounds;
    Variants clips{NitroIntro(), NitroLoop(), JetIntro(), JetLoop(), JetDown()};
    for (const auto effect : {Whoosh, Merge, Assemble, Notification, Pop, Coin, Tap, Brick, CarHit, RampBoost,
                              CarWhooshes, ShiftGear, Explosion, TiresScreech, Crowd}) {
        clips.push_back(effect().back());
    }
    for (int index = 0; index < kTuneCount; ++index) clips.push_back(Tune(index));
    for (const EngineSound::Loop& loop : EngineLoops()) clips.push_back(loop.clip);

    for (int index = 0; const ClipPtr clip : clips) {
        SCOPED_TRACE(index++);
        const AudioClip::Samples samples = clip->Synthesize();
        EXPECT_LE(Peak(samples), 0.9f);
        EXPECT_GT(Loudness(samples), 0.03f);
        EXPECT_LE(std::abs(samples.front() - samples.back()), LargestJump(samples, 1));
        EXPECT_LT(std::abs(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size()), 0.005) << "offset";
    }
}

class Mix : public EngineTest {
protected:
    std::vector<float> Listen(float seconds) {
        std::vector<float> heard;
        for (float time = 0; time < seconds; time += kFrame) {
            RunFrames();
            device.Update();
            std::ranges::copy(device.Listen(kFrame), std::back_inserter(heard));
        }
        return heard;
    }

    AudioDevice device{AudioDevice::Output::Memory};
};

TEST_F(Mix, ManyLoudSoundsAtOnceStayUnderTheCeilingAndTheMixComesBackAfterThem) {
    AudioSource& source = Spawn().Add<AudioSource>();
    const ClipPtr pop = Sounds::Pop().front();
    source.PlayOneShot(pop);
    const float alone = Peak(Listen(0.5f));

    for (int i = 0; i < 12; ++i) source.PlayOneShot(Sounds::Explosion().front());
    const std::vector<float> heard = Listen(2.5f);
    EXPECT_GT(Peak(heard), 0.5f);
    EXPECT_LT(Peak(heard), kCeiling);

    source.PlayOneShot(pop);
    EXPECT_NEAR(Peak(Listen(0.5f)), alone, 0.02f * alone);
}

TEST_F(Mix, TheMotorFollowsItsRevsWithoutClicksAndStopsWithItsNode) {
    Node& node = Node::Create("motor");
    EngineSound& motor = node.Add<EngineSound>();
    motor.loops = Sounds::EngineLoops();
    node.SetActive(true);
    const float idle = Loudness(Listen(0.5f));

    motor.currentRpm = motor.maxRpm;
    const std::vector<float> revving = Listen(1);
    EXPECT_GT(Loudness(revving), 1.5f * idle);
    EXPECT_LT(LargestJump(revving, 2), 0.2f * Peak(revving));

    node.SetActive(false);
    Listen(0.2f);
    EXPECT_LT(Peak(Listen(0.2f)), 1e-4f);
}

}  // namespace
}  // namespace vantorq
