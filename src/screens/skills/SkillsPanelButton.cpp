/*
 * Decides whether the button to the skill tree is shown and whether it glows. Init hides it below
 * level 3, and from there on compares the saved skill points with the cost of the next skill.
 */
#include "screens/skills/SkillsPanelButton.h"

#include "frame/store/PreferenceManager.h"
#include "meta/skills/Skill.h"
#include "meta/skills/SkillManager.h"

namespace vantorq {

void SkillsPanelButton::Awake() {
    if (!instance) instance = this;
}

void SkillsPanelButton::Init() {
    constexpr int kFirstLevel = 3;
    if (PreferenceManager::GetFakeLevel() >= kFirstLevel) {
        SkillPointControl();
    } else {
        DeActive();
    }
}

void SkillsPanelButton::SkillPointControl() {
    // Without a SkillManager the glow stays as it was.
    if (!SkillManager::instance) return;
    const Skill* next = SkillManager::instance->GetUnlockSkill();
    // Exactly enough counts: 5 points light up a skill that costs 5. With no skill left to unlock,
    // the glow goes out.
    EffectsSetActive(next && PreferenceManager::GetSkillPoint() >= next->GetCost());
}

void SkillsPanelButton::EffectsSetActive(bool active) {
    particle->SetActive(active);
    text->SetScale(active ? 1.f : 0.f);
}

void SkillsPanelButton::OnClick() {
    SkillManager::instance->SetActive(true);
}

void SkillsPanelButton::IconRotate() {
    constexpr float kDegreesPerSecond = 100;
    // Scaled by the frame's time, so a frame of 0.02 seconds turns the icon by 2 degrees.
    icon->Rotate({0, 0, kDegreesPerSecond * Time::Delta()});
}

}  // namespace vantorq
