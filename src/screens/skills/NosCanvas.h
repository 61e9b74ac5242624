#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "frame/shared/SkillType.h"

namespace vantorq {

class CanvasGroup;
class Label;
class NosButton;
class SkillButton;

/// The in-race skill panel. The game runs in slow motion while it is open.
class NosCanvas : public Component {
public:
    static inline Ref<NosCanvas> instance;

    /// Dims the race behind the skills.
    Ref<Node> filters;
    Ref<CanvasGroup> filtersGroup;
    std::vector<Ref<SkillButton>> buttons;
    Ref<NosButton> nosButton;
    Ref<Label> chooseText;
    bool panelActive = false;

    void PanelSetActive(bool active);
    void FiltersSetActive(bool active);
    void SkillButtonsSetActive(bool active);
    void SkillTextSetActive(bool active);
    void filtersGroupBlocksRaycasts(bool blocks);
    SkillButton* GetSkillButton(SkillType type) const;
    void AllButtonsSetActive(bool active);

private:
    void Awake() override;
    void Update() override;

    Tween fade_;
};

}  // namespace vantorq
