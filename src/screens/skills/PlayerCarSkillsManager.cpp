/*
 * Looks skill buttons up by type in a list of its own and switches their nodes directly, without
 * the flight or the refresh that SkillButton::SetActive brings.
 */
#include "screens/skills/PlayerCarSkillsManager.h"

#include "screens/skills/SkillButton.h"

namespace vantorq {

void PlayerCarSkillsManager::Awake() {
    if (!instance) instance = this;
}

SkillButton* PlayerCarSkillsManager::GetSkillButton(SkillType type) const {
    return SkillButton::FirstOfType(buttons, type);
}

void PlayerCarSkillsManager::SetActiveSkillButton(SkillType type, bool active) {
    // A type without a button is passed over.
    if (SkillButton* button = GetSkillButton(type)) button->node().SetActive(active);
}

void PlayerCarSkillsManager::SetActiveSkillButtons(bool active) {
    for (SkillButton* button : buttons) button->node().SetActive(active);
}

}  // namespace vantorq
