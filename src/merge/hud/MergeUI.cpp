/*
 * Shows prices and levels on the merge HUD and switches, fades or reorders its parts on request.
 * It keeps no game state: the price is read from the preferences for the kind of part that
 * MergeController has selected, and the rest comes from the callers. Fades run through UiTween,
 * while the level text has a routine of its own.
 */
#include "merge/hud/MergeUI.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "engine/ui/controls/Button.h"
#include "frame/economy/MoneyManager.h"
#include "frame/flow/Main.h"
#include "frame/shared/CurveManager.h"
#include "frame/store/PreferenceManager.h"
#include "merge/MergeController.h"

namespace vantorq {
namespace {

constexpr float kLevelTextSeconds = 1;
constexpr float kDimmedAlpha = 0.5f;

}  // namespace

std::string MergeUI::PriceText(int price) {
    const auto inUnits = [price](int unit, char letter) {
        // Both divisions drop the remainder. For 12,345,678 the whole part is 12 and the rest
        // 345,678 / 100,000 = 3, which gives "$12.3M"; 999,999 stays in thousands as "$999.9K".
        return fmt::format("${}.{}{}", price / unit, price % unit / (unit / 10), letter);
    };
    if (price >= 1'000'000) return inUnits(1'000'000, 'M');
    if (price >= 1'000) return inUnits(1'000, 'K');
    return fmt::format("${}", price);
}

void MergeUI::UpdateButtons() {
    // Leaves the label alone when there is no label or no MergeController yet, and in challenger
    // mode.
    if (!cost_mod || !MergeController::instance || Main::instance->ChallengerMod) return;
    cost_mod->SetText(PriceText(PreferenceManager::GetInflation(MergeController::instance->UsedMergeType)));
}

void MergeUI::SetModLevelText(int level, Color color) {
    if (!modLevelText) return;
    modLevelText->SetText(std::to_string(level));
    StartRoutine(ModLevelTextLerp(color));
}

// Starts from the colour that the label has at the time, and swells the text along the bell curve
// meanwhile. The end sets the colour and a scale of 1 outright, since the last frame of the loop
// falls short of t = 1.
Routine MergeUI::ModLevelTextLerp(Color color) {
    const Color from = modLevelText->color;
    for (float elapsed = 0; elapsed < kLevelTextSeconds; elapsed += Time::Delta()) {
        const float t = elapsed / kLevelTextSeconds;
        modLevelText->color = Lerp(from, color, t);
        modLevelText->node().SetScale(1 + CurveManager::GetCurve(CurveType::Bell).Evaluate(t));
        co_await NextFrame();
    }
    modLevelText->color = color;
    modLevelText->node().SetScale(1);
}

void MergeUI::ChangeDiscardSprite(bool isHovered) {
    thrashCan_active->SetActive(isHovered);
    thrashCan_inactive->SetActive(!isHovered);
}

void MergeUI::SetCanvasGroupAlpha(float value, float time) {
    // A race button that cannot be seen must not start a race.
    canvasGroup->blocksPointer = value > 0;
    UiTween::Fade(*canvasGroup, value, time).SetEase(Ease::Flash);
    // The money label has a group outside this one, so it needs a fade of its own to go along with
    // the HUD.
    UiTween::Fade(*MoneyManager::instance->MoneyLabelGroup, value, time).SetEase(Ease::Flash);
}

void MergeUI::SortingOrderOP() {
    canvas->GetInChildren<Canvas>()->SetSortOrder(leaderboardSortOrder);
}

void MergeUI::DiamondCanvasSetLayer(int layerValue) {
    diamondCanvas->SetSortOrder(layerValue);
}

void MergeUI::GoButtonDeActive() {
    button_go->node().SetActive(false);
}

void MergeUI::AnimateGo() {
    // A race button without an Animator is left as it is.
    if (auto* animator = button_go->node().Get<Animator>()) animator->Restart(kGoClip);
}

void MergeUI::DisablePurchase() {
    button_mod->node().SetActive(false);
}

void MergeUI::SetButton(Button& button, bool activate) {
    button.interactable = activate;
    // Fades the graphics one by one and needs no CanvasGroup on the button.
    for (Graphic* graphic : button.node().GetAllInChildren<Graphic>()) graphic->SetAlpha(activate ? 1 : kDimmedAlpha);
}

Vec3 MergeUI::GetPurchaseButtonPosition() const {
    return button_mod->node().Position();
}

}  // namespace vantorq
