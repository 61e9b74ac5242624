/*
 * Ties the tabs and purchase buttons of the buy bar together. Awake gathers the purchase buttons,
 * and the update calls pass on to them. Selecting a tab writes the kind of part into
 * MergeController, which other HUD code reads. ADTrigger picks one button for the bonus offer and
 * records the choice in the preferences, from which that button's Start can show it again.
 */
#include "merge/hud/ModButtonsManager.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTween.h"
#include "engine/ui/controls/Button.h"
#include "frame/ads/ADManager.h"
#include "frame/economy/MoneyManager.h"
#include "frame/store/PreferenceManager.h"
#include "merge/MergeController.h"
#include "merge/PartKinds.h"
#include "merge/board/MergeBoard.h"
#include "merge/car/CarModifier.h"
#include "merge/hud/ModPurchaseButton.h"
#include "race/drive/PlayerCar.h"

namespace vantorq {
namespace {

using Overlay = ModPurchaseButton::Overlay;

constexpr float kSlideSeconds = 1;

}  // namespace

void ModButtonsManager::Awake() {
    if (!instance) instance = this;
    for (auto* button : node().GetAllInChildren<ModPurchaseButton>()) modButtons.emplace_back(button);
    // Taken before any slide, as SetVisibility needs it to bring the bar back.
    defaultPos_ = UiRect::Of(node()).AnchoredPosition();
}

void ModButtonsManager::Start() {
    ButtonPressOP(*WheelButton);
    incomeDelay = ADManager::instance->rv_soft_delay;
}

void ModButtonsManager::ButtonPressOP(const Button& button) {
    MergeType selected = MergeType::Tires;
    // Buttons, tabMarks and kPartKinds are matched by index, so they must keep the same order and
    // length. A button that is not among the tabs turns all marks white and selects the tires.
    for (size_t i = 0; i < Buttons.size(); ++i) {
        const bool pressed = Buttons[i] == &button;
        tabMarks.at(i)->color = pressed ? kGreen : kWhite;
        if (pressed) selected = kPartKinds.at(i);
    }
    MergeController::instance->UsedMergeType = selected;
    MoneyManager::instance->UpdateButtons();
}

void ModButtonsManager::ButtonsUpdate() {
    for (const auto& button : modButtons) {
        // Hidden buttons are skipped here; each one catches up in its own OnEnable.
        if (button->node().IsActiveInHierarchy()) button->SetButton();
    }
}

void ModButtonsManager::ButtonsUIupdate() {
    for (const auto& button : modButtons) button->SetUI();
}

void ModButtonsManager::ADTrigger() {
    std::vector<ModPurchaseButton*> candidates;
    for (ModPurchaseButton* button : modButtons) {
        // A button with the money offer still counts: the bonus offer may take its place, but not
        // that of an unlock offer.
        if (button->isUnlocked && !button->IsUp(Overlay::Unlock) && !button->IsUp(Overlay::BonusMod)) {
            candidates.push_back(button);
        }
    }
    const ADManager& ads = *ADManager::instance;
    // With fewer than two open kinds, or at or below the minimum level, no bonus is offered.
    if (candidates.size() < 2 || PreferenceManager::GetFakeLevel() <= ads.rv_bonusMod_min_lvl) return;

    const CarModifier& car = *PlayerCar().carModifier;
    ModPurchaseButton* dearest = nullptr;
    for (ModPurchaseButton* button : candidates) {
        const int reach = car.GetActiveLevel(button->type) + ads.rv_bonusMod_modLvl;
        // The bonus may not lead past the board's highest level: an active level of 4 with a bonus
        // of 2 reaches 6, which a limit of 5 rules out.
        if (reach > MergeBoard::instance->maxAllowedMergeLevel || !button->CanMakeBonusPart()) continue;
        // On equal prices the later button wins: of 500, 800 and 800 the third is taken.
        if (!dearest || button->cost >= dearest->cost) dearest = button;
    }
    if (!dearest) return;
    dearest->AdTrigger(Overlay::BonusMod);
    PreferenceManager::SetBonusModActive(dearest->type, true);
    PreferenceManager::SetMainBonusModActive(true);
}

void ModButtonsManager::ExtendSoftRVTimers() {
    for (const auto& button : modButtons) button->ExtendSoftRVTimer();
}

ModPurchaseButton* ModButtonsManager::GetButton(MergeType type) const {
    const auto match = std::ranges::find(modButtons, type, [](const auto& button) { return button->type; });
    // Null when the bar has no button of this kind, so callers must check.
    return match == modButtons.end() ? nullptr : match->Get();
}

void ModButtonsManager::SetVisibility(bool active) {
    UiRect& bar = UiRect::Of(node());
    // Measured from where the bar is now, one screen height down, whereas showing goes back to the
    // fixed position from Awake.
    const Vec2 below = bar.AnchoredPosition() - Vec2(0, Screen::Height());
    UiTween::Move(bar, active ? defaultPos_ : below, kSlideSeconds);
}

}  // namespace vantorq
