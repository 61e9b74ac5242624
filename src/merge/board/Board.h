#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace vantorq {

/// The frame around the cells. Its renderer's first material is the rim, the second the inlay.
class Board : public Component {
public:
    static inline Ref<Board> instance;

    Color ChallengeInMatColor, ChallengeOutMatColor;
    Ref<Node> Background;
    /// The frame is in place.
    bool visibility = true;

    void SetVisibility(bool active);
    void ChallengeModActive(bool active);

private:
    void Awake() override;
    void SlideBackground(Vec3 offset, float seconds);
    void FadeMaterial(int index, Color to);

    Color defaultInMatColor_, defaultOutMatColor_;
    Vec3 defaultBackgroundPos_{0}, defaultPos_{0};
    Tween spin_;
};

}  // namespace vantorq
