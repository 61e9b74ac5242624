#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"

namespace vantorq {

/// A motor that follows its revs: loops made at a few speeds, bent in pitch and faded into one another.
/// It sounds while its node is active.
class EngineSound : public Component {
public:
    struct Loop {
        ClipPtr clip;
        /// The speed at which the clip plays unbent.
        float rpm;
    };

    /// In rising order of speed.
    std::vector<Loop> loops;
    /// 0..maxRpm. The voice glides there; at 0 it idles.
    float currentRpm = 0;
    float maxRpm = 8000;
    float masterVolume = 1;

private:
    void Awake() override;
    void Update() override;
    float Share(size_t index, float rpm) const;

    std::vector<Ref<AudioSource>> sources_;
    float heardRpm_ = 0;
};

}  // namespace vantorq
