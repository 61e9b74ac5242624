#pragma once

#include <array>

#include "engine/core/Random.h"
#include "engine/render/mesh/MeshBuilder.h"

namespace vantorq {

/// Shapes and small models that more than one world uses. Each model stands on the origin.
namespace props {

/// For sails, tents and flowers.
inline constexpr std::array kBright{Rgb(0xf2484b), Rgb(0xffc21f), Rgb(0xff7fb0),
                                    Rgb(0x7a5cf0), Rgb(0xff8a2b), Rgb(0x22b8f0)};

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

/// A profile turned about y, as by MeshBuilder::Lathe, in gores that alternate between `color` and white.
void Striped(MeshBuilder& mesh, const std::vector<Vec2>& profile, Color color, int gores = 8);

/// A patch of shade that seats a model on the ground.
void Shade(MeshBuilder& mesh, Color ground, float radius);

void Tree(MeshBuilder& mesh, Color leaves);
void LeafyTree(MeshBuilder& mesh, Rng& rng);
void Cypress(MeshBuilder& mesh, Rng& rng);
void FlowerBox(MeshBuilder& mesh, Rng& rng);
/// High above the origin.
void HotAirBalloon(MeshBuilder& mesh, Rng& rng);
void Palm(MeshBuilder& mesh, Rng& rng);
void Rock(MeshBuilder& mesh, Rng& rng, Color color);
/// Its arm reaches toward -x.
void StreetLamp(MeshBuilder& mesh, Color color);
void Billboard(MeshBuilder& mesh, Rng& rng);
/// A shipping container lying along z.
void Container(MeshBuilder& mesh, Vec3 foot, Color color);

}  // namespace props

}  // namespace vantorq
