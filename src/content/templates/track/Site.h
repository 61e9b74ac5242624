#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/spline/SplinePositioner.h"
#include "engine/spline/SplineProjector.h"

namespace vantorq {

class Collider;
class RigidBody;

/// What the builders of road features have in common.
namespace site {

/// Shows a model, whose mesh is shared under that name.
MeshRenderer& Show(Node& node, const std::string& name, Mesh::Recipe model, Material material = {});
/// A box that stands on the node's origin.
Collider& AddTrigger(Node& node, std::string_view tag, Vec3 size, float centreZ = 0);
/// Makes the node a body of that size that cars knock out of their way.
RigidBody& MakeLoose(Node& node, std::string_view tag, Vec3 size, float mass);
/// Plays `set` over and over with a value that runs from `from` to `to` in `seconds`, and smoothly back if `returns`.
Component& AddLoop(Node& node, float from, float to, float seconds, bool returns, std::function<void(float)> set);

/// An obstacle of that kind on a node that a positioner holds.
template <class Kind>
Kind& AddObstacle(Node& node, float width) {
    node.Add<SplineProjector>();
    Kind& obstacle = node.Add<Kind>();
    obstacle.obstacleWidth = width;
    obstacle.spPositioner = node.Get<SplinePositioner>();
    return obstacle;
}

}  // namespace site

}  // namespace vantorq
