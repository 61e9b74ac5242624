#pragma once

#include "engine/render/Mesh.h"

namespace vantorq {

// All but the chain lie level about their origin, and are meant for unlit materials, which give them their colour.

/// Section 0 is the frame, section 1 the wells of the cells.
MeshPtr BoardFrameMesh();
/// In its own colours; its origin is the middle of its upper edge.
MeshPtr DashboardMesh();
MeshPtr CellGlowMesh();
MeshPtr CarSlotMesh();

/// Goes round a bubble. It is centred, lit, and faces a viewer who looks along +z.
MeshPtr ChainMesh();

/// As they are seen, in canvas units.
inline constexpr Vec2 kBoardFrameSize{1036, 716};
inline constexpr Vec2 kCarSlotSize{140, 132};

}  // namespace vantorq
