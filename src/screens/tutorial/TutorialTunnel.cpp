/*
 * Makes a standing car seem to drive by sliding the tunnel backwards past it. Each MoveInTunnel
 * advances the section count and starts a slide of 2 seconds, during which the wheels, wind and
 * wheel trails feign speed. When the count reaches the number of sections, the car is released and
 * the tunnel drifts off at road speed before it is hidden.
 */
#include "screens/tutorial/TutorialTunnel.h"

#include "engine/animation/Curve.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/TrailRenderer.h"
#include "frame/shared/CurveManager.h"
#include "race/drive/PlayerCar.h"
#include "track/road/ChunkGenerator.h"

namespace vantorq {
namespace {

constexpr float kMoveSeconds = 2;
constexpr float kLeaveSeconds = 5;
/// The speed that the wheels and the wind feign halfway through a move.
constexpr float kFeignedSpeed = 100;

}  // namespace

void TutorialTunnel::Awake() {
    origin_ = node().Position();
    Paint();
}

void TutorialTunnel::Paint() {
    for (size_t index = 0; index < std::min(sections.size(), colorOrder.size()); ++index) {
        for (const Node* piece : sections[index]->Children()) {
            auto* renderer = piece->Get<MeshRenderer>();
            if (renderer && piece->Name() != "Canvas") renderer->material().color = colorOrder[index];
        }
    }
}

void TutorialTunnel::MoveInTunnel() {
    // With five sections, calls one to four slide, the fifth leaves the tunnel and later ones do
    // nothing.
    ++currentSection_;
    if (IsLastSection()) {
        ExitTunnel();
    } else if (currentSection_ < std::ssize(sections)) {
        // A move that is still running hands over to this one.
        move_.Stop();
        move_ = StartRoutine(MoveTunnel());
    }
}

void TutorialTunnel::ExitTunnel() {
    PlayerCar().isBraking = false;
    StartRoutine(LeaveTunnel());
}

Routine TutorialTunnel::MoveTunnel() {
    RememberTrails();
    const Curve& ease = CurveManager::GetCurve(CurveType::EaseInOut);
    const Curve& bell = CurveManager::GetCurve(CurveType::Bell);
    // Starts from wherever an interrupted move left off but aims from the origin, so section 3
    // ends exactly 150 behind it.
    const Vec3 from = node().Position();
    const Vec3 to = origin_ - kForward * (kSectionLength * static_cast<float>(currentSection_));
    for (float elapsed = 0; elapsed < kMoveSeconds; elapsed += Time::Delta()) {
        const float progress = elapsed / kMoveSeconds;
        const float speed = bell.Evaluate(progress) * kFeignedSpeed;
        node().SetPosition(Lerp(from, to, ease.Evaluate(progress)));
        PlaceTrails(kSectionLength * progress);
        PlayerCar().FakeMoveWheel(speed);
        ChunkGenerator::instance->SetWindRate(speed);
        co_await NextFrame();
    }
    ChunkGenerator::instance->SetWindRate(0);
    // The loop stops short of full progress, so the end position is set exactly.
    node().SetPosition(to);
    PlaceTrails(0);
    // A move starts only before the last section, so this holds only if the tunnel was told to
    // leave meanwhile.
    if (IsLastSection()) node().SetActive(false);
}

Routine TutorialTunnel::LeaveTunnel() {
    Log::Info("LEAVCING TUNNEL");
    for (float elapsed = 0; elapsed < kLeaveSeconds; elapsed += Time::Delta()) {
        node().SetPosition(node().Position() - kForward * (ChunkGenerator::instance->speed * Time::Delta()));
        co_await NextFrame();
    }
    node().SetActive(false);
}

void TutorialTunnel::RememberTrails() {
    // Recorded once, before the first move shifts them, since a later move may begin with the
    // trails displaced.
    if (!trails_.empty()) return;
    for (const TrailRenderer* trail : {PlayerCar().wheelTrail_L.Get(), PlayerCar().wheelTrail_R.Get()}) {
        trails_.push_back({trail->node(), trail->node().LocalPosition()});
    }
}

void TutorialTunnel::PlaceTrails(float distance) {
    for (const Trail& trail : trails_) {
        // Back to rest first, so that the offsets do not add up frame by frame.
        trail.node->SetLocalPosition(trail.rest);
        if (distance > 0) trail.node->SetPosition(trail.node->Position() - kForward * distance);
    }
}

}  // namespace vantorq
