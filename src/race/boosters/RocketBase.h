#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// The booster that fires a rocket at each rival when the race starts.
class RocketBase : public Component {
public:
    static inline Ref<RocketBase> instance;

    /// The rocket pickup.
    Template rocket;
    int rocketCount = 3;

    void CallTripleRocketFire();

private:
    void Awake() override;

    Routine TripleRocketFire();
};

}  // namespace vantorq
