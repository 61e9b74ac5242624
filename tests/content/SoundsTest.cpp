#include <deque>
#include <numeric>
#include <optional>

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

/// Clicks of that height, one every 512 samples from `delay` on: each one short enough to fall within a few samples.
ClipPtr Clicks(float height, size_t delay) {
    constexpr size_t kPeriod = 512, kWidth = 8;
    constexpr float kSeconds = 0.5f;
    static std::deque<AudioClip> clips;
    return &clips.emplace_back(kSeconds, [=] {
        AudioClip::Samples samples(RoundToInt(kSeconds * kSampleRate));
        for (size_t start = delay; start + kWidth <= samples.size(); start += kPeriod) {
            for (size_t i = 0; i < kWidth; ++i) samples[start + i] = height * std::sin(kPi * (i + 0.5f) / kWidth);
        }
        return samples;
    });
}

// Trains of clicks that each play well under the ceiling. Only where their clicks meet would they pass it.
TEST_F(Mix, TheMixIsHeldDownOnlyWhereItsSoundsWouldPassTheCeilingTogether) {
    struct Train {
        float height;
        size_t delay;
        /// Degrees to the right of straight ahead; none for a sound that comes from no place.
        std::optional<float> aside;
        int startFrame = 0;
    };
    struct Case {
        const char* what;
        std::vector<Train> trains;
        bool meet;
    };
    const Case cases[] = {
        {"a few milliseconds apart", {{0.45f, 0, {}}, {0.45f, 128, {}}}, false},
        {"together", {{0.45f, 0, {}}, {0.45f, 0, {}}}, true},
        {"cancelling out", {{0.45f, 0, {}}, {-0.45f, 0, {}}}, false},
        // The first is still at full level when the second starts, a frame in, on one of its clicks.
        {"one joining the other", {{0.45f, 0, {}}, {0.45f, 289, {}, 1}}, true},
        // Each side hears some of the other side's clicks, which do not cancel the ones from no place there.
        {"opposite from either side, over one from no place", {{0.43f, 0, {}}, {0.23f, 0, -15}, {-0.23f, 0, 15}}, true},
    };
    Spawn("ears").Add<AudioListener>();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        AudioDevice device{AudioDevice::Output::Memory};
        std::vector<Node*> nodes;
        std::vector<float> heard;
        for (int frame = 0; frame < 20; ++frame) {
            for (const Train& train : test.trains) {
                if (train.startFrame != frame) continue;
                const float aside = Radians(train.aside.value_or(0));
                Node& node = Spawn("clicks", 2.f * Vec3(std::sin(aside), 0, std::cos(aside)));
                AudioSource& source = node.Add<AudioSource>();
                source.fullVolumeRange = train.aside ? 5 : 0;
                source.PlayOneShot(Clicks(train.height, train.delay));
                nodes.push_back(&node);
            }
            RunFrames();
            device.Update();
            std::ranges::copy(device.Listen(kFrame), std::back_inserter(heard));
        }
        EXPECT_LT(Peak(heard), kCeiling);
        EXPECT_EQ(device.Limited().lowerings, test.meet ? 1 : 0);
        for (Node* node : nodes) node->DestroyNow();
    }
}

// A device that mixes ahead of the game's clock ends a sound a little before the game lets it go. Here it mixes two
// frames for each frame of the game, so that a one-shot is done with half of its time still to run.
TEST_F(Mix, ASoundThatHasPlayedToItsEndNoLongerHoldsTheMixDown) {
    constexpr float kSeconds = 2;
    static const AudioClip hum(1, [] {
        AudioClip::Samples samples(kSampleRate);
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.2f * std::cos(2 * kPi * i / 100);
        return samples;
    });
    // One click soon after its start, and silence after it: over the hum the click passes the ceiling.
    static const AudioClip knock(kSeconds, [] {
        AudioClip::Samples samples(RoundToInt(kSeconds * kSampleRate));
        std::fill_n(samples.begin() + kSampleRate / 20, 8, 0.45f);
        return samples;
    });
    AudioSource& source = Spawn().Add<AudioSource>();
    source.clip = &hum;
    source.loop = true;
    source.Play();
    source.PlayOneShot(&knock);
    for (float time = 0; time < kSeconds; time += kFrame) {
        RunFrames();
        device.Update();
        device.Listen(2 * kFrame);
    }
    EXPECT_EQ(device.Limited().lowerings, 1);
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
