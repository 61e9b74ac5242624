/*
 * Decides whether a tier's tab leads to its cars or to its countdown page, going by the unlock
 * flag in the preference store. The state set by SetTimer or SetLock drives the tint, the page
 * index and the kind of page, and Update polls the flag only while the tab is on its timer.
 */
#include "meta/shop/TabButton.h"

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "frame/store/PreferenceManager.h"
#include "frame/widgets/ColorGroup.h"
#include "meta/shop/ShopManager.h"

namespace vantorq {
namespace {

bool HasArrived(Tier tier) {
    switch (tier) {
        case Tier::Rare: return PreferenceManager::IsUnlocked("event-supercars-rare");
        case Tier::Epic: return PreferenceManager::IsUnlocked("event-supercars-epic");
        case Tier::Legendary: return PreferenceManager::IsUnlocked("event-supercars-legendary");
        default: return true;
    }
}

}  // namespace

void TabButton::Start() {
    SetTimer(!HasArrived(tier));
}

// A countdown may run out while the player watches it.
void TabButton::Update() {
    if (state_ != TabButtonState::OnTimer || !HasArrived(tier)) return;
    // Read before SetTimer, because the page index depends on the state: afterwards it would count
    // among the car pages.
    const bool watched = ShopManager::instance->timerTabs.at(PageIndex())->IsActive();
    SetTimer(false);
    if (watched) OnClick();
}

void TabButton::SetTimer(bool isTimerOn) {
    timerText->node().Parent()->SetActive(isTimerOn);
    SetState(isTimerOn ? TabButtonState::OnTimer : TabButtonState::Unlocked);
}

void TabButton::SetLock(bool isUnlocked) {
    button->interactable = isUnlocked;
    lockIcon->SetActive(!isUnlocked);
    SetState(isUnlocked ? TabButtonState::Unlocked : TabButtonState::Locked);
}

void TabButton::SetState(TabButtonState state) {
    state_ = state;
    colorGroup->SetColor(state == TabButtonState::Unlocked ? kWhite : ShopManager::kDimmed);
}

void TabButton::OnClick() {
    ShopManager::instance->OnTabSelected(PageIndex(), state_ != TabButtonState::Unlocked);
}

int TabButton::PageIndex() const {
    // Rare is page 0 among the countdowns, while Common is page 0 among the cars.
    const Tier first = state_ == TabButtonState::Unlocked ? Tier::Common : Tier::Rare;
    return static_cast<int>(tier) - static_cast<int>(first);
}

}  // namespace vantorq
