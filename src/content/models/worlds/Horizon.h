#pragma once

#include "engine/render/mesh/Mesh.h"

namespace vantorq {

struct Lighting;
struct Skyline;

/// A ring of far silhouettes that rise out of the fog, to be drawn unlit and unfogged around the camera.
MeshPtr HorizonMesh(const Skyline& skyline, const Lighting& lighting);

}  // namespace vantorq
