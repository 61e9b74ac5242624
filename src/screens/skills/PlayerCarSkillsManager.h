#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "frame/shared/SkillType.h"

namespace vantorq {

class SkillButton;

/// Finds, shows and hides the in-race skill buttons by their skill.
class PlayerCarSkillsManager : public Component {
public:
    static inline Ref<PlayerCarSkillsManager> instance;

    std::vector<Ref<SkillButton>> buttons;

    SkillButton* GetSkillButton(SkillType type) const;
    void SetActiveSkillButton(SkillType type, bool active);
    void SetActiveSkillButtons(bool active);

private:
    void Awake() override;
};

}  // namespace vantorq
