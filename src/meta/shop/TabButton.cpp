#include "meta/shop/TabButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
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

void TabButton::SetTimer(bool isTimerOn) {
    timerText->node().SetActive(isTimerOn);
    SetState(isTimerOn ? TabButtonState::OnTimer : TabButtonState::Unlocked);
}

void TabButton::SetLock(bool isUnlocked) {
    button->interactable = isUnlocked;
    lockIcon->SetActive(!isUnlocked);
    SetState(isUnlocked ? TabButtonState::Unlocked : TabButtonState::Locked);
}

void TabButton::SetState(TabButtonState state) {
    state_ = state;
    colorGroup->SetColor(kWhite.Shaded(state == TabButtonState::Unlocked ? 1 : 0.5f));
}

void TabButton::OnClick() {
    // A countdown may have run out while the player watched it.
    if (state_ == TabButtonState::OnTimer && HasArrived(tier)) SetTimer(false);
    const bool waiting = state_ != TabButtonState::Unlocked;
    const Tier firstPage = waiting ? Tier::Rare : Tier::Common;
    ShopManager::instance->OnTabSelected(static_cast<int>(tier) - static_cast<int>(firstPage), waiting);
}

}  // namespace vantorq
