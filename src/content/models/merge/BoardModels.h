#pragma once

#include "engine/render/MeshRenderer.h"

// The flat pieces of the board. Each lies level about its node, and most are grey pictures that their material colours.
namespace vantorq {

/// The first material is the rim's, the second that of the cells' wells.
MeshRenderer& AddBoardFrame(Node& node);
/// In its own colours. The node is the middle of its upper edge, from which the cowl rises.
void AddDashboard(Node& node);
/// The tile under a part, and the light under a dragged one.
MeshRenderer& AddCellPad(Node& node);
MeshRenderer& AddCellGlow(Node& node);
MeshRenderer& AddCarSlotPlate(Node& node);

/// Goes round a bubble. It is centred, lit, and faces a viewer who looks along +z.
MeshPtr ChainMesh();

}  // namespace vantorq
