#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class Image;

/// A marker that follows the finger, for recording the screen.
class FingerTracker : public Component {
public:
    static inline Ref<FingerTracker> instance;

    /// Unless a recording clears this, the marker removes itself as it wakes.
    bool removesItself = true;
    /// Hides the marker while the finger rests for long.
    bool hideInactive = false;
    float clickSpeed = 3;

    void SwitchFreeze() { isActive_ = !isActive_; }

private:
    void Awake() override;
    void Update() override;
    void HideWhileHeld();

    Ref<Image> img_;
    float timer_ = 0;
    bool isActive_ = true;
};

}  // namespace vantorq
