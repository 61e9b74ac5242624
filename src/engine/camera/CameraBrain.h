#pragma once

#include "engine/camera/VirtualCamera.h"

namespace vantorq {

/// Beside a Camera: gives it the view of the live virtual camera, and blends from one to the next.
class CameraBrain : public Component {
public:
    bool IsBlending() const { return blendLeft_ > 0; }

private:
    void LateUpdate() override;

    void BeginBlend(VirtualCamera& next);
    /// Where the blend's subject is drawn.
    Vec3 Anchor() const;

    Ref<VirtualCamera> live_;
    /// What the last camera followed, or else what this one does.
    Ref<Node> subject_;
    VirtualCamera::View shown_;
    /// The view that the blend began with, from the anchor, so that it keeps up with a moving target.
    VirtualCamera::View blendFrom_;
    float blendLeft_ = 0;
};

}  // namespace vantorq
