#pragma once

#include "engine/render/mesh/Mesh.h"

// The hall in which cars are shown. A car stands at the origin, on the turntable, and is seen from -z.
namespace vantorq {

/// Section 0 is the hall, section 1 its neon tubes.
MeshPtr StudioHallMesh();
/// The light that the tubes throw: white, with its strength in the alpha.
MeshPtr StudioGlowMesh();
MeshPtr TurntableMesh();

}  // namespace vantorq
