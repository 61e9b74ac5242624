/*
 * Overwrites matching materials in place throughout the node's subtree.
 */
#include "frame/behaviours/MaterialModifier.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"

namespace vantorq {

void MaterialModifier::OnValidate() {
    // An empty prefix would match every name, so it changes nothing.
    if (!newMaterial || matNameToChange.empty()) return;
    for (MeshRenderer* renderer : node().GetAllInChildren<MeshRenderer>()) {
        for (Material& material : renderer->materials) {
            // With "Paint" as the prefix, "Paint_2" is replaced too.
            if (!material.name.starts_with(matNameToChange)) continue;
            Log::Info("mat name is equal !!!! ");
            material = *newMaterial;
        }
    }
}

}  // namespace vantorq
