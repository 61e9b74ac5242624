#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// The merge screen's way into the skill tree. It glows while the next skill is affordable.
class SkillsPanelButton : public Component {
public:
    static inline Ref<SkillsPanelButton> instance;

    /// The sparkle, which runs while its node is active.
    Ref<Node> particle;
    Ref<Node> icon, text;

    void Init();
    void SkillPointControl();
    void EffectsSetActive(bool active);
    void DeActive() { node().SetActive(false); }
    void OnClick();
    void IconRotate();

private:
    void Awake() override;
};

}  // namespace vantorq
