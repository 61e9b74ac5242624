#include "engine/audio/EngineSound.h"

namespace vantorq {
namespace {

/// Per second. Following at once would turn each physics step into an audible stair.
constexpr float kGlideRate = 10;
/// Shares of the top speed.
constexpr float kIdle = 0.12f;
constexpr float kQuietAtIdle = 0.3f;

}  // namespace

void EngineSound::Awake() {
    for (const Loop& loop : loops) {
        Node& voice = node().AddChild("Engine Voice");
        voice.SetActive(false);
        AudioSource& source = voice.Add<AudioSource>();
        source.clip = loop.clip;
        source.loop = source.playOnEnable = true;
        source.volume = 0;
        sources_.emplace_back(source);
        voice.SetActive(true);
    }
}

void EngineSound::Update() {
    heardRpm_ = Lerp(heardRpm_, currentRpm, kGlideRate * Time::UnscaledDelta());
    const float load = Clamp01(Ratio(heardRpm_, maxRpm));
    const float rpm = maxRpm * Lerp(kIdle, 1, load);
    for (size_t i = 0; i < sources_.size(); ++i) {
        sources_[i]->pitch = rpm / loops[i].rpm;
        // The root keeps the loudness even while one loop fades into the next.
        sources_[i]->volume = masterVolume * Lerp(kQuietAtIdle, 1, load) * std::sqrt(Share(i, rpm));
    }
}

float EngineSound::Share(size_t index, float rpm) const {
    const bool below = rpm < loops[index].rpm;
    if (below ? index == 0 : index + 1 == loops.size()) return 1;
    return InverseLerp(loops[below ? index - 1 : index + 1].rpm, loops[index].rpm, rpm);
}

}  // namespace vantorq
