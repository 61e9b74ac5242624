/*
 * Declares the shared keeper of the pre-race boosters, whose list stays empty until Start has
 * gathered them.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorq {

class Booster;

/// The row of pre-race boosters.
class BoosterManager : public Component {
public:
    static inline Ref<BoosterManager> instance;

    Ref<Node> bgFilter;
    std::vector<Ref<Booster>> boosters;
    // While true, Booster::RefreshRV unlocks without a video.
    bool isBoosterOnboarding = false;

    void RefreshBoosterRVs();

private:
    void Awake() override { instance = this; }
    void Start() override;
};

}  // namespace vantorq
