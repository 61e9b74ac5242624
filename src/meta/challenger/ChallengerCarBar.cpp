#include "meta/challenger/ChallengerCarBar.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "frame/shared/Layers.h"
#include "race/drive/PlayerController.h"

namespace vantorq {
namespace {

constexpr float kHeight = 0.275f;
constexpr float kGapToNose = 0.2f;
/// From the challenger to where the ray that looks for its nose begins.
constexpr Vec3 kRayOffset{0, 0.5f, 20};

/// The car's triggers reach well beyond its body, and would flatter the player.
bool IsPlayersBody(const Collider& collider) {
    return !collider.IsTrigger() && collider.node().GetInParent<PlayerController>();
}

}  // namespace

void ChallengerCarBar::PositionFix(const Node& challenger) {
    const Vec3 from = challenger.Position() + kRayOffset;
    if (const auto nose = Physics::Raycast(from, -kForward, Physics::kUnlimited, Layers::kChallengerCar)) {
        node().SetPosition({node().Position().x, kHeight, nose->point.z + kGapToNose});
    }
}

void ChallengerCarBar::OnTriggerStay(Collider& other) {
    if (IsPlayersBody(other)) isTrigger_ = true;
}

void ChallengerCarBar::OnTriggerExit(Collider& other) {
    if (IsPlayersBody(other)) isTrigger_ = false;
}

// It stays on the road, however the car that carries it is lifted.
void ChallengerCarBar::FixedUpdate() {
    constexpr float kTolerance = 1e-4f;
    const Vec3 place = node().Position();
    if (std::abs(place.y - kHeight) < kTolerance) return;
    Log::Info("pos y : {} : True", place.y);
    node().SetPosition({place.x, kHeight, place.z});
}

void ChallengerCarBar::Update() {
    Color& color = renderer->material().color;
    color = Lerp(color, isTrigger_ ? kGreen : kRed, ColorSpeed * Time::Delta());
}

}  // namespace vantorq
