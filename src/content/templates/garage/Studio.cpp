/*
 * Builds the hall, its glow and the turntable under a given parent and returns references to them,
 * so that the caller can recolour and turn them.
 */
#include "content/templates/garage/Studio.h"

#include "content/models/garage/StudioModels.h"
#include "engine/render/MeshRenderer.h"

namespace vantorq {

Studio AddStudio(Node& parent) {
    // Black, so that the emission alone gives the colour.
    const Material neon{.color = kBlack, .emission = kStudioBlue};
    const Material glow{.color = kBlack, .emission = kStudioBlue, .blend = Blend::Alpha, .doubleSided = true};
    Node& turntable = parent.AddChild("Turntable");
    turntable.Add<MeshRenderer>(TurntableMesh());
    // The order of the materials is fixed: the neon must be second, because Studio::kNeonMaterial
    // is 1.
    return {parent.AddChild("Hall").Add<MeshRenderer>(StudioHallMesh(), std::vector{Material{}, neon}),
            parent.AddChild("Glow").Add<MeshRenderer>(StudioGlowMesh(), glow), turntable};
}

Lighting StudioLighting() {
    return {.sunColor = kWhite, .sunAngles = {48, 24, 0}, .skyAmbient = Rgb(0xb4bfdc), .groundAmbient = Rgb(0x8790b8)};
}

}  // namespace vantorq
