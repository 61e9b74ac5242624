#pragma once

#include "engine/core/Random.h"
#include "engine/render/MeshBuilder.h"

namespace vantorq {

/// Shapes and small models that more than one world uses. Each model stands on the origin.
namespace props {

/// An upright rectangle that faces -z.
void Pane(MeshBuilder& mesh, Vec3 center, Vec2 size);
/// A box that stands on `foot` and reaches into the ground, so that no slope shows a gap under it.
void Block(MeshBuilder& mesh, Vec3 foot, Vec3 size);
/// A ridge roof whose eaves are at `foot`, with the ridge along z.
void Roof(MeshBuilder& mesh, Vec3 foot, Vec3 size);
/// An open-ended round shaft, cheaper than a cylinder.
void Shaft(MeshBuilder& mesh, Vec3 foot, float height, float footRadius, float topRadius, int sides = 5);
/// A faceted lump: foliage, boulders, clouds of steam.
void Lump(MeshBuilder& mesh, Vec3 center, Vec3 radii, int sides = 6);
/// Calls `wall` for the walls of a block that can be seen from the road, with each turned to face -z at z = 0.
void OnWalls(MeshBuilder& mesh, Vec3 size, const std::function<void(float width)>& wall);

/// A patch of shade that seats a model on the ground.
void Shade(MeshBuilder& mesh, Color ground, float radius);

void LeafyTree(MeshBuilder& mesh, Rng& rng);
void Palm(MeshBuilder& mesh, Rng& rng);
void Rock(MeshBuilder& mesh, Rng& rng, Color color);
/// Its arm reaches toward -x.
void StreetLamp(MeshBuilder& mesh, Color color);
void Billboard(MeshBuilder& mesh, Rng& rng);
/// A shipping container lying along z.
void Container(MeshBuilder& mesh, Vec3 foot, Color color);

}  // namespace props

}  // namespace vantorq
