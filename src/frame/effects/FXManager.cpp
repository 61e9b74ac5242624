#include "frame/effects/FXManager.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"

namespace vantorq {

void FXManager::Awake() {
    instance = this;
    GenerateIenumerables();
}

void FXManager::GenerateIenumerables() {
    if (fxParent_) fxParent_->Destroy();
    fxParent_ = Node::Create("Effects Parent");
    fxParent_->SetActive(true);
    fxPoolDict_.clear();
    for (const FXPrefab& prefab : fxPrefabs) Grow(prefab);
}

void FXManager::PlayFX(FX fx, Vec3 position, float selfDestructTime) {
    Play(fx, {.position = position}, selfDestructTime);
}

void FXManager::PlayFX(FX fx, Vec3 position, Quat rotation, float selfDestructTime) {
    Play(fx, {.position = position, .rotation = rotation}, selfDestructTime);
}

void FXManager::PlayFX(FX fx, Node* parent, Vec3 position, float selfDestructTime) {
    Play(fx, {.parent = parent, .position = position}, selfDestructTime);
}

void FXManager::PlayFX(FX fx, Node* parent, Vec3 position, Vec3 scale, float selfDestructTime) {
    Play(fx, {.parent = parent, .position = position, .scale = scale}, selfDestructTime);
}

void FXManager::PlayFX(FX fx, Node* parent, float selfDestructTime) {
    if (parent) Play(fx, {parent, parent->Position(), parent->Rotation()}, selfDestructTime);
}

// Placed before it is switched on, so that its first particles are born in the right spot.
void FXManager::Play(FX fx, const Placement& placement, float seconds) {
    Node* effect = instance ? instance->Take(fx) : nullptr;
    if (!effect) return;
    const Vec3 ownScale = effect->Scale();
    effect->SetPosition(placement.position);
    // Given a position alone, an effect keeps the rotation it has.
    if (placement.rotation) effect->SetRotation(*placement.rotation);
    effect->SetScale(placement.scale.value_or(ownScale));
    if (placement.parent) effect->SetParent(placement.parent);
    effect->SetActive(true);
    instance->StartRoutine(instance->PutBack(effect, ownScale, seconds));
}

// An effect is busy until its own timer puts it back, even under a parent that has been hidden meanwhile.
Node* FXManager::Take(FX fx) {
    std::vector<Ref<Node>>& effects = fxPoolDict_[fx];
    std::erase_if(effects, [](const Ref<Node>& effect) { return !effect; });
    for (Node* effect : effects) {
        if (!effect->IsActive()) return effect;
    }

    const auto prefab = std::ranges::find(fxPrefabs, fx, &FXPrefab::prefabType);
    if (prefab == fxPrefabs.end()) {
        Log::Error("the effect {} has no template", EnumName(fx));
        return nullptr;
    }
    return &Grow(*prefab);
}

Node& FXManager::Grow(const FXPrefab& prefab) {
    Node& effect = prefab.prefabObj();
    effect.SetParent(fxParent_);
    fxPoolDict_[prefab.prefabType].emplace_back(effect);
    return effect;
}

// In the pose its parent left it in, which a later play given a position alone keeps for its rotation.
Routine FXManager::PutBack(Ref<Node> effect, Vec3 scale, float delay) {
    co_await Seconds(delay);
    if (!effect) co_return;
    effect->SetActive(false);
    effect->SetParent(fxParent_);
    effect->SetScale(scale);
}

}  // namespace vantorq
