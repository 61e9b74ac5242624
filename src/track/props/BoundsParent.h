#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class MeshRenderer;

/// Scrolls the textures of its first two children, the boards left and right of the road.
class BoundsParent : public Component {
public:
    /// The first one to wake.
    static inline Ref<BoundsParent> instance;

    /// Texture widths a second.
    float offsetSpeed = 1;
    bool offsetMove = true;

private:
    void Awake() override;
    void Update() override { MaterialOffsetsAnim(); }

    void MaterialOffsetsAnim();

    Ref<MeshRenderer> left_;
    Ref<MeshRenderer> right_;
};

}  // namespace vantorq
