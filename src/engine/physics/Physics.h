#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace vantorq {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;

    /// The collider's own node.
    Node& node() const { return collider->node(); }
    /// The node of the collider's rigid body; without one, the collider's own.
    Node& BodyNode() const;
};

enum class Triggers { Hit, Ignore };

/// Questions to the physics world, and its rules. Casts answer the nearest hit, skip colliders that they start inside
/// and those of scale 0, and see every change made so far.
namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};
inline constexpr float kUnlimited = 1e5f;

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float length = kUnlimited,
                                  LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit);
std::optional<RaycastHit> BoxCast(Vec3 center, Vec3 halfSize, Vec3 direction, Quat rotation, float length,
                                  LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit);
std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation = kNoRotation,
                                  LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit);

/// Neither contacts nor trigger events arise between the two.
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
/// The same between a layer and others. At first every layer meets every other; the setting outlasts scenes.
void IgnoreLayers(Layer layer, LayerMask others, bool ignore = true);

}  // namespace Physics
}  // namespace vantorq
