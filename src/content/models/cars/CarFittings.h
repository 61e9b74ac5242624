#pragma once

#include "content/models/cars/Coachwork.h"

// What goes onto a car's shell.
namespace vantorq {

/// The middle of the right-hand lamp.
Vec3 HeadLightPlace(const Coachwork& body);
Vec3 TailLightPlace(const Coachwork& body);

/// Head lamps, grille, bumpers and plate.
void AddFaces(MeshBuilder& mesh, const Coachwork& body);
void AddTailLights(MeshBuilder& mesh, const Coachwork& body);
/// The graphics that are not part of the shell's own stripes.
void AddLivery(MeshBuilder& mesh, const Coachwork& body);
/// Mirrors, handles, and whatever the design or the kind of body asks for.
void AddExtras(MeshBuilder& mesh, const Coachwork& body);

}  // namespace vantorq
