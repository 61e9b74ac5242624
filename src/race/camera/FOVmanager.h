#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// Widens the view while the challenger races the player on the merge screen.
class FOVmanager : public Component {
public:
    static inline Ref<FOVmanager> Instance;

    bool active = false;
    /// Degrees a second.
    float speed = 20;
    float extraFF = 10;

    void SetActiveOP(bool on) { active = on; }

private:
    void Awake() override;
    void Start() override;
    void Update() override { FOVop(); }

    void FOVop();

    float defaultFov_ = 0;
};

}  // namespace vantorq
