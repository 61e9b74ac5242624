#pragma once

#include "engine/render/pictures/Texture.h"
#include "frame/shared/MergeType.h"

// The car parts. Their colours are in the meshes, so a plain Material shows them and its emission flashes all of a
// part. All of these are cheap to call: a mesh is built when first drawn.
namespace vantorq {

inline constexpr int kPartLevelCount = 48;
/// Of every tire and of the stock wheel.
inline constexpr float kWheelRadius = 0.45f;
/// From this distance on, bodies and parts are drawn in plainer forms.
inline constexpr float kCarDetailDistance = 38;
/// An engine and an exhaust have this many blend shapes, each a bulge a little further toward the rear.
inline constexpr int kPartPulseCount = 5;

/// A part as it goes on a CarModel's mount. A tire is centred, with its axle along x and its face toward +x; its level
/// 0 is the stock wheel. An engine and a spoiler stand on their origin; an exhaust runs from it toward -z.
MeshPtr PartMesh(MergeType type, int level);
/// Where the smoke leaves an exhaust, in the space of its mesh.
Vec3 ExhaustTip(int level);

/// A part or piston on its own, for the board: centred, about 1 across, with its best side to a viewer who looks along
/// +z. Give it the camera's rotation.
MeshPtr LoosePartMesh(MergeType type, int level);
/// The main colour of the parts of a level.
Color PartColor(int level);

}  // namespace vantorq
