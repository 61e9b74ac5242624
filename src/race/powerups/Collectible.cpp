/*
 * Takes a pickup off the road and passes its power to the car that hit it. Collect disarms the
 * trigger and either hands over to the Rocket component or starts CollectLerp, which flies the
 * model to the car. FinalizeCollect runs only once that flight is over, and only for the player; a
 * rival gets the flight, the burst and the highlight, but no power.
 */
#include "race/powerups/Collectible.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "frame/audio/SoundManager.h"
#include "frame/effects/FXManager.h"
#include "frame/settings/HapticManager.h"
#include "frame/shared/CurveManager.h"
#include "merge/car/CarBody.h"
#include "merge/car/CarModifier.h"
#include "merge/fever/FeverMode.h"
#include "race/drive/EngineController.h"
#include "race/powerups/FlightController.h"
#include "race/powerups/Rocket.h"
#include "race/powerups/Shield.h"

namespace vantorq {

void Collectible::Collect(Collider& collectibleCollider, EngineController& controller) {
    // Two of the car's colliders can enter in the same step.
    if (!collectibleCollider.IsEnabled()) return;
    collectibleCollider.SetEnabled(false);
    // The animator would otherwise go on moving the model against CollectLerp.
    if (auto* animator = node().Get<Animator>()) animator->SetEnabled(false);

    if (type == CollectibleType::Rocket) {
        node().Get<Rocket>()->Collect();
    } else if (type != CollectibleType::None) {
        StartRoutine(CollectLerp(controller));
    }
}

// Hides everything but the first child and returns that one. The result is null for a node without
// children, and CollectLerp uses it unchecked, so a pickup that flies to the car needs a model.
Node* Collectible::ExtractMesh() {
    for (int i = 1; i < node().ChildCount(); ++i) node().Child(i).SetActive(false);
    return node().ChildCount() > 0 ? &node().Child(0) : nullptr;
}

Routine Collectible::CollectLerp(Ref<EngineController> controller) {
    constexpr float kDuration = 0.5f, kArcHeight = 3;
    const Curve bell = CurveManager::GetCurve(CurveType::Bell);
    const Ref<Node> model = ExtractMesh();
    // Measured from the car, or the model would be left behind the camera for most of its flight.
    const Vec3 offset = model->Position() - controller->node().Position();
    const Vec3 scale = model->Scale();

    for (float elapsed = 0; elapsed < kDuration; elapsed += Time::Delta()) {
        const float t = elapsed / kDuration, swell = bell.Evaluate(t);
        // The offset shrinks in a straight line while the bell curve adds height. At 0.25 s, t is
        // 0.5 and the model is half its first offset from the car, plus the lift. Using the car's
        // pose of this frame keeps the model with a moving car.
        model->SetPosition(controller->node().DrawPose().position + offset * (1 - t) + kUp * (kArcHeight * swell));
        // The model's own scale fades out as the swell is added equally to all three axes.
        model->SetScale(scale * (1 - t) + swell);
        co_await NextFrame();
    }
    model->SetActive(false);

    if (controller->IsPlayer()) {
        FinalizeCollect(*controller);
        SoundManager::Play(SoundFX::Pop);
        HapticManager::Haptic(HapticType::LightImpact);
    }
    // On the car, or the camera would be past it before it has opened.
    FXManager::PlayFX(FX::Powerup, &controller->node(), controller->node().Position() + kUp * 0.5f, 1.5f);
    controller->carModifier->ActiveBodyScript()->Highlight(kWhite, false, CurveType::Bell, 0.5f);
}

void Collectible::FinalizeCollect(EngineController& controller) {
    constexpr float kShieldLaunch = 60;
    switch (type) {
        // During a fever a pickup adds only a quarter.
        case CollectibleType::NOS: FeverMode::instance->FillTank(FeverMode::instance->isInFever ? 0.25f : 1); break;
        // Does nothing for a car already in the air, because SetFlight returns when the state is
        // unchanged; the running flight is not prolonged.
        case CollectibleType::Wing: FlightController::instance->SetFlight(true); break;
        case CollectibleType::Shield:
            Shield::Instance->AddDuration(Shield::kChargeSeconds);
            Shield::Instance->SetActive(true);
            controller.BoostSpeed(kShieldLaunch, controller.node().Forward());
            break;
        case CollectibleType::Rocket:
        case CollectibleType::None: break;
    }
}

}  // namespace vantorq
