#include "screens/popups/InGameReward.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "frame/economy/DiamondManager.h"
#include "frame/economy/MoneyManager.h"
#include "frame/shared/Helper.h"
#include "frame/store/PreferenceManager.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeItemPooler.h"
#include "merge/car/CarModifier.h"
#include "merge/hud/MergeUI.h"
#include "meta/wheel/SpinManager.h"
#include "race/drive/PlayerCar.h"
#include "screens/hints/ObjectiveManager.h"
#include "screens/skills/SkillsPanelButton.h"
#include "screens/tutorial/HandAnimator.h"

namespace vantorq {
namespace {

constexpr float kRefusalSeconds = 3;
constexpr float kOpenSeconds = 0.75f;
constexpr float kSecondsPerTurn = 5;
/// Canvas units from the part up to the car, which stand at the same distance apart whatever the screen's pixels.
constexpr float kRewardHandRise = 800;
/// Canvas units between the hint hand's highest point and the top edge, so that the whole hand stays in sight.
constexpr float kRewardHandTopMargin = 160;

void Refuse(std::string reason) {
    ObjectiveManager::instance->PrintCustom(UIZone::Top, std::move(reason), kRefusalSeconds);
}

std::string CountText(RewardType type, int quantity) {
    switch (type) {
        case RewardType::Currency_Money: return Helper::KFormat(quantity);
        case RewardType::Currency_Gem:
        case RewardType::Currency_NOS: return "x" + Helper::KFormat(quantity);
        default: return std::to_string(quantity);
    }
}

}  // namespace

bool InGameReward::SetActive(bool active, int quantity) {
    if (rewardType != RewardType::Currency_Mod) {
        InGameMessage::SetActive(active, "EARNED");
        if (!active) return true;
        countText->SetText(CountText(rewardType, quantity));
        return Reward(quantity);
    }
    if (!active) {
        node().SetActive(false);
    } else if (quantity > MergeBoard::instance->maxAllowedMergeLevel) {
        Refuse("YOU ALREADY HAVE REACHED MAXIMUM LEVEL");
    } else {
        return Reward(quantity);
    }
    return true;
}

void InGameReward::OnDisable() {
    // The part stands in the board's view, apart from this node.
    if (modPanel) modPanel->Parent()->SetActive(false);
}

bool InGameReward::Reward(int quantity) {
    switch (rewardType) {
        case RewardType::Currency_Money: MoneyManager::instance->EarnMoney(quantity); break;
        case RewardType::Currency_Gem: DiamondManager::instance->EarnDiamond(quantity); break;
        case RewardType::Currency_NOS: PreferenceManager::IncreaseSkillCount(quantity); break;
        case RewardType::Currency_SkillPoint:
            PreferenceManager::IncreaseSkillPoint();
            SkillsPanelButton::instance->SkillPointControl();
            break;
        case RewardType::Currency_Mod: return ModReward(quantity);
        default: break;
    }
    return true;
}

bool InGameReward::ModReward(int plusLevel) {
    MergeBoard& board = *MergeBoard::instance;
    const ModLevel weakest = PlayerCar().carModifier->GetWeakestMod();
    if (weakest.level >= board.maxAllowedMergeLevel) {
        Refuse("MAX LEVEL ALREADY REACHED");
        return true;
    }
    const int level = std::min(weakest.level + plusLevel, board.maxAllowedMergeLevel);
    // Asked before the board makes room for the pop-up, which a part that cannot be made would never hand back.
    if (!MergeItemPooler::instance->CanMake(weakest.type, level)) return false;

    MergeUI::instance->SetActiveDiscard(false);
    board.SetVisibilityForModReward(false);
    if (SpinManager::instance) SpinManager::instance->SpinButtonSetActive(false);

    node().SetActive(true);
    modPanel->Parent()->SetActive(true);
    Tween::StopAll(*modPanel);
    modPanel->SetScale(0);
    Tween::Scale(*modPanel, kModPanelScale, kOpenSeconds);
    titleText->SetText(
        fmt::format("<color=green>LVL{}</color> {}", level, ObjectiveManager::GetMergeItemName(weakest.type)));
    board.SpawnMergeItem(*modSlot, weakest.type, level, true);
    RewardFXrotation();

    if (PreferenceManager::GetModRewardTutorialPlayed()) return true;
    // From the part up to the car, which stands above the board; on a screen too low for that, below the top edge.
    const Vec2 start = UiRect::Of(*rewardFX->Parent()).AnchoredPosition();
    const float top = UiRect::Of(*HandAnimator::instance->rewardHand->Parent()).Size().y - kRewardHandTopMargin;
    const Vec2 end(start.x, std::max(start.y, std::min(start.y + kRewardHandRise, top)));
    HandAnimator::instance->ModRewardHandController(true, {start, 0}, {end, 0});
    PreferenceManager::SetModRewardTutorialPlayed();
    return true;
}

void InGameReward::RewardFXrotation() {
    Tween::StopAll(*rewardFX);
    rewardFX->SetLocalRotation(kNoRotation);
    Tween::RotateBy(*rewardFX, {0, 0, 360}, kSecondsPerTurn).SetEase(Ease::Linear).OwnedBy(*this).OnComplete([this] {
        RewardFXrotation();
    });
}

void InGameReward::RewardPPUM(bool upper) {
    constexpr float kCoarse = 0.8f, kFine = 1.4f;
    Image& image = *background;
    if (!restRadius_) restRadius_ = image.shape.radius;
    Tween::StopAll(image);
    Tween::Value(image, upper ? kCoarse : kFine, upper ? kFine : kCoarse, 1,
                 [&image, radius = *restRadius_](float density) { image.shape.radius = radius / density; })
        .SetEase(Ease::Linear)
        .SetPingPong();
}

}  // namespace vantorq
