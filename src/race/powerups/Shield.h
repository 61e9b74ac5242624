#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorq {

class Collider;
class Image;
class ParticleSystem;

/// A bubble around the player's car that makes it faster and lets it throw aside whatever it hits.
class Shield : public Component {
public:
    static inline Ref<Shield> Instance;
    /// What one pickup or skill gives.
    static constexpr float kChargeSeconds = 3;

    Ref<Collider> myCollider;
    Ref<Node> bubble;
    std::vector<Ref<ParticleSystem>> particles;
    Ref<Node> shieldCanvas;
    Ref<Image> shieldFill;

    bool active = false;
    /// Seconds left.
    float duration = 0;

    static bool IsUp() { return Instance && Instance->active; }
    void SetActive(bool up);
    void AddDuration(float seconds) { duration += seconds; }
    /// Lets the bubble pass through every ramp of the road.
    void IgnoreCollisions();

private:
    void Awake() override;
    void Update() override;

    void Show();
};

}  // namespace vantorq
