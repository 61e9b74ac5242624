/*
 * Takes one node of the skill tree from press to reward, and draws it. A press that the points
 * cover is charged through SkillManager; AcquireSkill then stores the ownership, unlocks the node
 * above and applies the effect. The store holds the real state: `state` is a copy that UpdateState
 * refreshes. The press check and SkillManager's search for the next node read that copy, so a
 * change in the store counts here only after a redraw.
 */
#include "meta/skills/Skill.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/economy/DiamondManager.h"
#include "frame/economy/MoneyManager.h"
#include "frame/shared/Helper.h"
#include "frame/store/PreferenceManager.h"
#include "frame/widgets/ColorGroup.h"
#include "merge/board/InventoryManager.h"
#include "merge/car/CarModifier.h"
#include "merge/visuals/ModInfoRenderer.h"
#include "meta/skills/SkillManager.h"
#include "race/drive/PlayerCar.h"
#include "screens/popups/IGMManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "track/level/LevelManager.h"

namespace vantorq {
namespace {

constexpr Color kLockedTint{0.5f, 0.5f, 0.5f, 1};
constexpr float kUnaffordableAlpha = 0.75f;
/// A smaller amount is not worth a label.
constexpr float kLeastShownAmount = 2;

// The factor is fixed at two, as `amount` only feeds this node's label. Reading the stored value
// back keeps the running income equal to it.
void DoubleIncome() {
    PreferenceManager::SetIncome(ToInt(PreferenceManager::GetIncome() * 2.0));
    MoneyManager::instance->income = PreferenceManager::GetIncome();
    MoneyManager::instance->UpdateIncomeText();
}

}  // namespace

void Skill::OnPress() {
    if (state != PurchaseState::Unlocked || PreferenceManager::GetSkillPoint() < cost) return;
    SkillManager::instance->SpendSkillPoint(cost);
    AcquireSkill();
}

// Checks no state and takes no points; OnPress does both beforehand. Ownership is stored first
// because the redraws below read it from the store.
void Skill::AcquireSkill() {
    PreferenceManager::SetPlayerCarSkillLockState(type, PurchaseState::Owned);
    SkillManager::instance->TreeUpdate(*this);
    InventoryManager::instance->SlotsUnlockUpdate();
    ApplyEffect();
    // This has to follow the effect, since a doubled income also changes the amounts that
    // SoftCurrency nodes print.
    SkillManager::instance->UpdateUI();
    PlayerCar().carModifier->mInfoRenderer->StatUpdate();
}

void Skill::ApplyEffect() const {
    switch (type) {
        case SkillType::Drift:
            PreferenceManager::SetUnlocked("mode-drift");
            TutorialManager::instance->InitDrift();
            break;
        case SkillType::BonusIncomePercentage: DoubleIncome(); break;
        case SkillType::HardCurrency:
            IGMManager::instance->InGameReward(RewardType::Currency_Gem, CalculateHardReward());
            break;
        case SkillType::SoftCurrency:
            IGMManager::instance->InGameReward(RewardType::Currency_Money, CalculateSoftReward());
            break;
        default: break;  // The others act by being owned.
    }
}

// An income of 50 with amount 3 pays 150. The product is formed in double, so it can't overflow an
// int before ToInt receives it. Without a MoneyManager the income counts as 1.
int Skill::CalculateSoftReward() const {
    const int income = MoneyManager::instance ? MoneyManager::instance->income : 1;
    return ToInt(static_cast<double>(income) * ToInt(amount));
}

// Without a DiamondManager the base reward is 1, so amount 5 yields 5.
int Skill::CalculateHardReward() const {
    const int level = LevelManager::instance ? LevelManager::instance->currentLevel : 1;
    return (DiamondManager::instance ? DiamondManager::CalculateReward(level, 1) : 1) * ToInt(amount);
}

void Skill::UpdateSkill() {
    const SkillManager& panel = *SkillManager::instance;
    UpdateLine();
    UpdateIcon(panel);
    UpdateState(panel);
    UpdateAmountText();
    UpdateUnequippableIcon();
}

void Skill::UpdateLine() {
    objLine->SetActive(&node() != node().Parent()->Children().back());
}

void Skill::UpdateIcon(const SkillManager& panel) {
    const SkillIconData* iconData = panel.GetIcon(type);
    // A type without icon data keeps the picture and text it had.
    if (!iconData) return;
    descText->SetText(iconData->description);
    iconImg->sprite = iconData->icon;
    iconImg->rect().SetSize(iconData->scale);
    iconImg->rect().SetAnchoredPosition(iconData->pos);
    iconImg->node().SetLocalEuler({0, 0, iconData->zRot});
}

void Skill::UpdateState(const SkillManager& panel) {
    state = PreferenceManager::GetPlayerCarSkillLockState(type);
    const bool owned = state == PurchaseState::Owned;
    const bool locked = state == PurchaseState::Locked;
    baseImg->sprite = owned ? panel.baseImg_owned : panel.baseImg_unowned;
    descImg->sprite = owned ? panel.description_owned : panel.description_unowned;
    mainGroup->SetColor(locked ? kLockedTint : kWhite);
    objLock->SetActive(locked);
    // Glow and price are switched off first and only an unlocked node gets them back, so a node
    // that was just bought loses both.
    objGlow->SetActive(false);
    costGroup->alpha = 0;
    if (state == PurchaseState::Unlocked) CheckAffordability();
}

void Skill::CheckAffordability() {
    SetAffordability(PreferenceManager::GetSkillPoint() >= cost);
}

void Skill::SetAffordability(bool isAffordable) {
    costText->SetText(fmt::format("x{}", cost));
    costText->color = isAffordable ? kWhite : kRed;
    costGroup->alpha = isAffordable ? 1 : kUnaffordableAlpha;
    objGlow->SetActive(isAffordable);
}

// Amount 1 hides the label, 2 shows it. The last form prints the final reward, not the factor: a
// base of 5 and amount 2 give "x10".
void Skill::UpdateAmountText() {
    amountText->node().SetActive(amount >= kLeastShownAmount);
    if (type == SkillType::BonusIncomePercentage) {
        amountText->SetText(fmt::format("+{}%", amount));
    } else if (type == SkillType::SoftCurrency) {
        amountText->SetText("$" + Helper::KFormat(CalculateSoftReward()));
    } else {
        amountText->SetText(fmt::format("x{}", CalculateHardReward()));
    }
}

// Relies on the order of the enum: a type placed between these two gets the mark as well.
void Skill::UpdateUnequippableIcon() {
    objModify->SetActive(type >= SkillType::Unequippable_Wheel && type <= SkillType::Unequippable_Spoiler);
}

}  // namespace vantorq
