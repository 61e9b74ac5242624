#include "meta/traffic/IdleTrafficCar.h"

#include "engine/physics/Physics.h"
#include "meta/ranking/ActiveLeaderboardManager.h"
#include "meta/ranking/CarInfoHandler.h"
#include "meta/ranking/LeaderboardManager.h"
#include "meta/traffic/IdleTrafficCarsManager.h"
#include "meta/traffic/RollWheels.h"
#include "race/drive/PlayerCar.h"
#include "track/road/ChunkGenerator.h"

namespace vantorq {
namespace {

/// The player is this many times as fast as the traffic.
constexpr float kPlayerAdvantage = 1.25f;
/// A car is recycled this far behind or ahead of the player, and comes back this far on the other side.
constexpr float kFarthestBehind = 30;
constexpr float kFarthestAhead = 80;
constexpr float kRestartDistance = 30;
constexpr int kRestartRankStep = 4;
/// The pass ray runs under the road, where nothing but the player's trigger box is in its way.
constexpr float kRayDepth = 0.5f;

}  // namespace

void IdleTrafficCar::Start() {
    ChangeBody();
}

void IdleTrafficCar::Update() {
    RollWheels(Wheels, WheelRotSpeed);
    const float fallingBack = ChunkGenerator::instance->speed - movementSpeed_;
    node().SetPosition(node().Position() - node().Forward() * fallingBack * Time::Delta());

    const float playerZ = PlayerCar().node().Position().z;
    const float lead = node().Position().z - playerZ;
    if (lead < -kFarthestBehind || lead > kFarthestAhead) RestartOP(lead > 0);
    DetectPass(playerZ);
}

void IdleTrafficCar::SetActive(bool active) {
    if (active) node().SetLocalPosition(defaultPos_);
    node().SetActive(active);
}

void IdleTrafficCar::UpdateSpeed() {
    movementSpeed_ = PlayerCar().IdleSpeed() / kPlayerAdvantage;
}

void IdleTrafficCar::ChangeBody() {
    wearBody(IdleTrafficCarsManager::GetRandomCarBody());
}

void IdleTrafficCar::RestartOP(bool isForward) {
    Vec3 position = node().Position();
    position.z = PlayerCar().node().Position().z + (isForward ? -kRestartDistance : kRestartDistance);
    node().SetPosition(position);
    rankControl_ = true;
    handler->rankChanger(isForward, kRestartRankStep);
    LeaderboardManager::Instance->IdleTrafficCarInfoChanger(*handler);
    ChangeBody();
}

void IdleTrafficCar::DetectPass(float playerZ) {
    const Vec3 position = node().Position();
    const auto hit = Physics::Raycast(position - kUp * kRayDepth, kRight);
    if (!hit || !hit->node().IsWithin(PlayerCar().node())) {
        rankControl_ = true;
    } else if (std::exchange(rankControl_, false)) {
        handler->rankChanger(playerZ > position.z, 1);
        ActiveLeaderboardManager::Instance->SlotsUpdate();
    }
}

}  // namespace vantorq
