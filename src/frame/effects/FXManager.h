#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "frame/effects/FX.h"

namespace vantorq {

/// The template of one kind of effect.
struct FXPrefab {
    FX prefabType;
    Template prefabObj;
};

/// Plays particle effects from a pool that grows to the most ever busy at once. Each is switched off again after
/// `selfDestructTime` scaled seconds. In a scene without a pool nothing plays.
class FXManager : public Component {
public:
    static inline Ref<FXManager> instance;

    std::vector<FXPrefab> fxPrefabs;

    // Positions and rotations are the world's. Only the forms given a rotation, or a parent alone, turn the effect.
    static void PlayFX(FX fx, Vec3 position, float selfDestructTime);
    static void PlayFX(FX fx, Vec3 position, Quat rotation, float selfDestructTime);
    static void PlayFX(FX fx, Node* parent, Vec3 position, float selfDestructTime);
    static void PlayFX(FX fx, Node* parent, Vec3 position, Vec3 scale, float selfDestructTime);
    /// At the parent's own place and rotation.
    static void PlayFX(FX fx, Node* parent, float selfDestructTime);

    /// Begins the pool afresh, with one idle effect for each template.
    void GenerateIenumerables();

private:
    struct Placement {
        Node* parent = nullptr;
        Vec3 position;
        std::optional<Quat> rotation;
        std::optional<Vec3> scale;
    };

    void Awake() override;

    static void Play(FX fx, const Placement& placement, float seconds);
    Node* Take(FX fx);
    Node& Grow(const FXPrefab& prefab);
    Routine PutBack(Ref<Node> effect, Vec3 scale, float delay);

    std::map<FX, std::vector<Ref<Node>>> fxPoolDict_;
    Ref<Node> fxParent_;
};

}  // namespace vantorq
