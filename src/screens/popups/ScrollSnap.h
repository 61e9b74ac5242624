#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class ScrollView;
class UiRect;

/// Keeps a scroll view's content gliding after a target inside it.
class ScrollSnap : public Component {
public:
    static inline Ref<ScrollSnap> Instance;

    Ref<ScrollView> scrollRect;
    Ref<UiRect> contentPanel;
    /// Canvas units a second.
    float speed = 1000;
    /// How far above the content's anchor the target comes to rest.
    float y = 0;

    void ActiveOP(Node& target) { target_ = target; }

private:
    void Awake() override;
    void FixedUpdate() override;

    Ref<Node> target_;
};

}  // namespace vantorq
