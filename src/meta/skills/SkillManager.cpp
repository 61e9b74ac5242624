/*
 * Opens and closes the skill tree panel and keeps its nodes and point balance in step with the
 * store. Awake gathers the nodes from the top down, and buying runs the other way, so TreeUpdate
 * unlocks the entry before the bought one. UpdateUI is the common redraw; while the panel is open,
 * Update calls it whenever the stored balance differs from the one on show.
 */
#include "meta/skills/SkillManager.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "frame/ads/ADManager.h"
#include "frame/flow/Main.h"
#include "frame/store/PreferenceManager.h"
#include "screens/skills/SkillsPanelButton.h"

namespace vantorq {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr int kLastGuidedLevel = 2;

/// The first levels are guided: the tree neither scrolls nor offers videos.
bool IsGuided() {
    return PreferenceManager::GetFakeLevel() <= kLastGuidedLevel;
}

}  // namespace

void SkillManager::Awake() {
    instance = this;
    for (Skill* skill : node().GetAllInChildren<Skill>(Search::IncludeInactive)) skills_.push_back(skill);
}

void SkillManager::Start() {
    UpdateUI();
    SkillsPanelButton::instance->Init();
}

void SkillManager::Update() {
    if (!active) return;
    spRV->interactable = ADManager::IsAdReady();
    // A level-up pays its point a moment after the part is fitted, by when the tree may be open.
    if (PreferenceManager::GetSkillPoint() != shownPoints_) UpdateUI();
}

void SkillManager::SetActive(bool open) {
    active = open;
    UpdateUI();
    exitButton->interactable = true;
    group->interactable = open;
    // A closing fade left running would disable the canvas after the panel had been opened again.
    fade_.Stop();
    if (!open) {
        fade_ = UiTween::Fade(*group, 0, kFadeSeconds).OnComplete([this] { canvas->SetEnabled(false); });
        return;
    }
    canvas->SetEnabled(true);
    group->alpha = 0;
    fade_ = UiTween::Fade(*group, 1, kFadeSeconds);
    // The last entry is the bottom node, where buying begins.
    scrollRect->CenterOn(skills_.back()->node());
    if (IsGuided()) scrollRect->vertical = false;
}

void SkillManager::CallSetActive(bool open, float delay) {
    After(delay, [this, open] {
        // The player may have driven off in the meantime.
        const bool isRacing = Main::instance->Race || Main::instance->ChallengerMod;
        // Closing is let through even during a race. A request for the state already held is
        // dropped, which spares a second fade.
        if (open != active && !(open && isRacing)) SetActive(open);
    });
}

void SkillManager::ExitButtonSetActive(bool shown) {
    exitButton->node().SetActive(shown);
}

void SkillManager::OnClickRV() {
    ADManager::instance->OnSPAdClicked();
}

void SkillManager::UpdateUI() {
    pointButton->SetActive(!IsGuided());
    // Recording the balance drawn here stops Update from redrawing on every frame.
    shownPoints_ = PreferenceManager::GetSkillPoint();
    skillPointText->SetText(std::to_string(shownPoints_));
    for (Skill* skill : skills_) skill->UpdateSkill();
    SkillsPanelButton::instance->SkillPointControl();
}

void SkillManager::SpendSkillPoint(int points) {
    PreferenceManager::SpendSkillPoint(points);
    UpdateUI();
}

// `bought` must be an element of `skills_`. Buying entry 5 unlocks entry 4; entry 0 is the top and
// has nothing above it.
void SkillManager::TreeUpdate(const Skill& bought) {
    const auto at = std::ranges::find(skills_, &bought, &Ref<Skill>::Get);
    if (at == skills_.begin()) {
        Log::Info("-_- none -_-");
        return;
    }
    Skill& above = **std::prev(at);
    PreferenceManager::SetPlayerCarSkillLockState(above.type, PurchaseState::Unlocked);
    above.UpdateSkill();
}

// Searches the copies of the state held by the nodes, so the answer is as fresh as their last
// UpdateSkill.
Skill* SkillManager::GetUnlockSkill() const {
    const auto next = std::ranges::find(skills_, PurchaseState::Unlocked, &Skill::state);
    return next == skills_.end() ? nullptr : next->Get();
}

// The pointer leads into `icons` and holds only until that vector changes.
const SkillIconData* SkillManager::GetIcon(SkillType type) const {
    const auto match = std::ranges::find(icons, type, &SkillIconData::type);
    return match == icons.end() ? nullptr : &*match;
}

}  // namespace vantorq
