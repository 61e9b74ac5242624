#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "frame/shared/MergeType.h"

namespace vantorq {

class ParticleSystem;
class RigidBody;

/// Runs the effects of a part's model: they puff steadily while the car idles, and trail behind it in a race.
class ModParticleOP : public Component {
public:
    MergeType type = MergeType::None;
    /// On the player's car the effects lean with its speed.
    bool velocityoverlifeEffectActive = false;

    /// True emits by time, false by the distance covered.
    void EmissionChange(bool idle);

private:
    struct Emitter {
        Ref<ParticleSystem> system;
        float raceRate = 0;
    };

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

    std::vector<Emitter> emitters_;
    /// Null on any car but the player's.
    Ref<RigidBody> playerRigid_;
};

}  // namespace vantorq
