#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "frame/shared/SkillType.h"

namespace vantorq {

class Animator;
class CanvasGroup;
class Image;

/// One skill of the in-race skill panel. It flies out of the NOS button and back.
class SkillButton : public Component {
public:
    SkillType type = SkillType::NOS;
    Ref<Node> lockIcon;
    Ref<Animator> highlightAnim;
    Ref<Image> btnImage;
    /// Lets presses through while the button flies home, so that a finger put on the road under it drives.
    Ref<CanvasGroup> touchGroup;
    Color buttonLockColor;

    static SkillButton* FirstOfType(const std::vector<Ref<SkillButton>>& buttons, SkillType type);

    /// Remembers its resting place, then hides behind the NOS button.
    void Init();
    void SetActive(bool active, float duration, float delay);
    void UpdateState();
    void OnPress(bool enableLockController);

private:
    void Start() override { Init(); }
    Vec3 NosButtonPosition() const;
    void UseSkill();

    /// Within the parent, so that it holds when the window changes size.
    Vec3 defaultPos_;
    bool isUnlock_ = false;
};

}  // namespace vantorq
