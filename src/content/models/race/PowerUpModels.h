#pragma once

#include "engine/core/Color.h"
#include "engine/render/mesh/Mesh.h"
#include "frame/shared/CollectibleType.h"

namespace vantorq {

/// The colour by which a power-up is known, on the road and in the HUD.
Color PowerUpColor(CollectibleType type);
/// What floats inside a pickup: centred and about 2 across. The rocket points along +z.
MeshPtr PowerUpMesh(CollectibleType type);
/// The glowing ring on the road under a pickup, to be tinted.
MeshPtr PickupPadMesh();

/// The right wing with its jet, from its root along +x.
MeshPtr WingMesh();
/// Where the flame leaves that wing.
inline constexpr Vec3 kJetNozzle{1.05f, -0.12f, -0.95f};
/// A sphere of radius 1.
MeshPtr ShieldBubbleMesh();
/// Lies level and points along +z.
MeshPtr GuideArrowMesh();

// The boosters stand on their origin.
MeshPtr NosBaseMesh();
MeshPtr RocketBaseMesh();
MeshPtr SpeedBoosterMesh();

}  // namespace vantorq
