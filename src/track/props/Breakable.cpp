/*
 * Waits for a collider tagged kCar to enter the trigger, then turns the building into flying
 * shards. The children get a collider and a body each and are thrown outwards, while the
 * building's own collider and renderer are switched off. A routine then colours the row's floor
 * from the gradient of the EndSceneManager two levels up.
 */
#include "track/props/Breakable.h"

#include "engine/core/Gradient.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "frame/audio/SoundManager.h"
#include "frame/effects/FXManager.h"
#include "frame/settings/HapticManager.h"
#include "frame/shared/CurveManager.h"
#include "frame/shared/Tags.h"
#include "race/finish/EndSceneManager.h"

namespace vantorq {
namespace {

constexpr float kShardMass = 50;
constexpr float kBlastForce = kShardMass * 1000;
constexpr float kBlastRadius = 5;
constexpr float kConfettiTime = 2;
constexpr float kPulseTime = 2;

// The tag is looked for exactly two levels above the collider; with no node there, the answer is
// no.
bool BelongsToPlayer(const Node& collider) {
    const Node* grandparent = collider.Parent() ? collider.Parent()->Parent() : nullptr;
    return grandparent && grandparent->HasTag(Tags::kPlayer);
}

}  // namespace

void Breakable::OnTriggerEnter(Collider& other) {
    if (isBroken_ || !other.node().HasTag(Tags::kCar)) return;
    // Set first, so that a second collider of the same car cannot add another set of bodies to the
    // shards.
    isBroken_ = true;
    Shatter(other.node().Position());
    StartRoutine(AnimateBuildingColor());
    if (Canvas* label = node().Parent()->GetInChildren<Canvas>()) label->node().SetActive(false);

    FXManager::PlayFX(FX::ConfettiExplosion, node().Position(), kConfettiTime);
    if (BelongsToPlayer(other.node())) SoundManager::Play(SoundFX::Brick);
    HapticManager::Haptic(HapticType::HeavyImpact);
}

void Breakable::Shatter(Vec3 blastCentre) {
    for (Node* shard : node().Children()) {
        const Bounds bounds = shard->Get<MeshRenderer>()->mesh->Data().bounds;
        shard->Add<BoxCollider>(bounds.Size(), bounds.Center());
        RigidBody& body = shard->Add<RigidBody>();
        body.SetMass(kShardMass);
        shard->SetActive(true);

        const Vec3 away = shard->Position() - blastCentre;
        // The force fades evenly with distance: 50000 at the blast centre, 25000 at 2.5 units, and
        // nothing from 5 units on.
        body.AddForce(Normalized(away) * kBlastForce * (1 - Clamp01(Length(away) / kBlastRadius)));
    }
    // Only the two components go off. The node itself stays active, because the shards hang below
    // it and the colour routine was started on it.
    node().Get<Collider>()->SetEnabled(false);
    node().Get<MeshRenderer>()->SetEnabled(false);
}

Routine Breakable::AnimateBuildingColor() {
    const Node& row = *node().Parent();
    const auto colors = row.Parent()->Get<EndSceneManager>()->GetColors();
    const Ref<MeshRenderer> floor = row.Child(0).Get<MeshRenderer>();
    // Runs without end. The time goes back to 0 when the next step would pass 2 seconds, so the
    // curve is read from 0 to 1 at most.
    for (float time = 0;; time = time + Time::Delta() > kPulseTime ? 0 : time + Time::Delta()) {
        floor->material().color = colors.Evaluate(CurveManager::GetCurve(CurveType::Bell).Evaluate(time / kPulseTime));
        co_await NextFrame();
    }
}

}  // namespace vantorq
