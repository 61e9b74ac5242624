/*
 * Keeps blend shape weights in a list that grows on demand, and lists the renderer while enabled
 * for DrawList to find.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/ActiveList.h"

namespace vantorq {

float MeshRenderer::BlendShapeWeight(int shape) const {
    return shape >= 0 && shape < std::ssize(weights_) ? weights_[shape] : 0;
}

void MeshRenderer::SetBlendShapeWeight(int shape, float weight) {
    if (shape < 0) return;
    // Slots skipped over start at 0, as unset shapes read.
    if (shape >= std::ssize(weights_)) weights_.resize(shape + 1);
    weights_[shape] = weight;
}

void MeshRenderer::OnEnable() {
    ActiveList<MeshRenderer>::Add(*this);
}

void MeshRenderer::OnDisable() {
    ActiveList<MeshRenderer>::Remove(*this);
}

}  // namespace vantorq
