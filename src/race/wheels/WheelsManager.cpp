/*
 * Reads ground contact from the wheel colliders and changes how the wheels look and behave as a
 * group. Contact is asked afresh on each call, so nothing here can go stale. The wheel models
 * themselves are reached through the tire spinner, whose tire nodes hold them as children.
 */
#include "race/wheels/WheelsManager.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "race/wheels/TireSpinner.h"

namespace vantorq {
namespace {

// Only the vertex positions go into the collision mesh; triangles are left out, as the collider is
// built convex.
std::shared_ptr<CollisionMesh> HullOf(const Mesh& mesh) {
    std::vector<Vec3> points;
    for (const Vertex& vertex : mesh.Data().vertices) points.push_back(vertex.position);
    return std::make_shared<CollisionMesh>(std::move(points));
}

}  // namespace

float WheelsManager::GetGroundForce() const {
    return 0.25f * std::ranges::count_if(wheelColliders, [](const auto& wheel) { return wheel->IsGrounded(); });
}

bool WheelsManager::IsWheelTouchingGround(int index) const {
    return wheelColliders.at(index)->IsGrounded();
}

void WheelsManager::ActivateBodyWheels(int level) {
    // An index that matches no child hides them all.
    for (int i = 0; i < node().ChildCount(); ++i) node().Child(i).SetActive(i == level);
}

void WheelsManager::ChangeLayer(Layer layer) {
    for (const auto& wheel : wheelColliders) wheel->node().SetLayer(layer);
}

void WheelsManager::DestructWheels() {
    Log::Info("here, tirespinner tire count : {}", tireSpinner->tires.size());
    for (const auto& tire : tireSpinner->tires) {
        // A tire whose model has already come off has nothing left to drop.
        if (tire->ChildCount() == 0) continue;
        Log::Info("Destroying wheel");
        Node& wheel = tire->Child(0);
        wheel.SetParent(nullptr);
        wheel.Add<RigidBody>();
        if (const auto* model = wheel.GetInChildren<MeshRenderer>()) {
            model->node().Add<MeshCollider>(HullOf(*model->mesh), MeshCollider::Form::Convex);
        }
    }
}

void WheelsManager::DisableWheelFX(float delay) {
    if (delay > 0) {
        // The delayed call passes 0, so it goes straight to stopping the particles instead of
        // waiting again.
        After(delay, [this] { DisableWheelFX(0); });
        return;
    }
    for (ParticleSystem* system : node().GetAllInChildren<ParticleSystem>()) system->Stop();
}

}  // namespace vantorq
