#pragma once

namespace vantorq {

class MeshBuilder;

/// What stands on the road. Each model rests on the origin and shows its front to the cars, which come from -z.
namespace obstacleModels {

void Cone(MeshBuilder& mesh);
void Barrier(MeshBuilder& mesh);
void Barrels(MeshBuilder& mesh);
void Boulder(MeshBuilder& mesh);
void HayBales(MeshBuilder& mesh);
void Container(MeshBuilder& mesh);
void Crate(MeshBuilder& mesh);
void Post(MeshBuilder& mesh);
/// These two face +x, across the road.
void Forklift(MeshBuilder& mesh);
void Tractor(MeshBuilder& mesh);

void TrapBed(MeshBuilder& mesh);
/// About its own axis, which lies along x.
void TrapRoller(MeshBuilder& mesh);
void TollBooth(MeshBuilder& mesh);
/// From its hinge along +x.
void TollArm(MeshBuilder& mesh);
/// From the hub along +y.
void TurbineBlade(MeshBuilder& mesh);
void TurbineHub(MeshBuilder& mesh);
/// Hangs from its pivot along +z.
void WreckingBall(MeshBuilder& mesh);

/// These three begin at the origin. Their arrows take the material's emission.
void Ramp(MeshBuilder& mesh);
void BoostPad(MeshBuilder& mesh);
void SpringPad(MeshBuilder& mesh);

inline constexpr float kBladeLength = 9;
inline constexpr float kChainLength = 11;
inline constexpr float kBallRadius = 1.5f;
inline constexpr float kPadWidth = 4.6f;
inline constexpr float kPadLength = 7;

}  // namespace obstacleModels

}  // namespace vantorq
