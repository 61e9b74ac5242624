/*
 * Shows how far the player has come towards the level's unlock. CheckForRewards starts it,
 * ActivateRewardImage fills the picture from the share before this level to the share after it,
 * and the percentage text is read off the moving fill. The share and the car level are saved at
 * once, while the claim button and the celebration wait until the fill has ended.
 */
#include "screens/result/RewardManager.h"

#include <fmt/core.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "frame/data/Data.h"
#include "frame/store/PreferenceManager.h"
#include "merge/hud/UnlockModManager.h"
#include "screens/result/CompletePanel.h"
#include "track/level/LevelManager.h"

namespace vantorq {
namespace {

/// The picture celebrates a share this close to the whole, although only the whole announces the unlock.
constexpr float kComplete = 0.99f;
constexpr float kFillDelay = 2;
constexpr float kFillSeconds = 1;
constexpr float kBounceSeconds = 2;
constexpr float kShrinkSeconds = 0.5f;

}  // namespace

void RewardManager::CheckForRewards() {
    const RewardType unlock = LevelManager::instance->currentLevelData.unlockable;
    if (unlock == RewardType::None) return;
    ActivateRewardImage(unlock, PreferenceManager::GetCarLevel());
    fx->SetActive(true);
}

void RewardManager::ActivateRewardImage(RewardType reward, int index) {
    // The index runs from 0 to maxCarIndex - 1. Leaving before the claim button is switched off
    // matters, as only the end of the fill switches it on again.
    if (index >= maxCarIndex) return;
    CompletePanel::Instance->ClaimButtonActive(false);
    for (Image* image : {rewardImage.Get(), ShadowImage.Get()}) {
        image->sprite = pictureOf(reward, index);
        image->node().SetActive(true);
    }

    const LevelManager& levels = *LevelManager::instance;
    const float before = Data::GetModUnlockPercentage2(levels.currentLevel);
    const float after = before + Data::GetModUnlockPercentageIncrement(levels.currentLevelData);
    // With 0.75 before and 0.245 gained, after is 0.995: the picture fills to 1 and celebrates,
    // but whole is false, so 0.995 is saved.
    const bool filled = after >= kComplete;
    rewardImage->SetFill(before);
    UiTween::Fill(*rewardImage, filled ? 1 : after, kFillSeconds)
        .SetDelay(kFillDelay)
        .SetEase(Ease::Flash)
        .OnComplete([this, reward, filled] {
            CompletePanel::Instance->ClaimButtonActive(true);
            if (filled) Celebrate(reward);
        });

    const bool whole = after >= 1;
    // A full share starts over from 0 and the excess is dropped: 1.1 saves 0, not 0.1.
    PreferenceManager::SetAmount(whole ? 0 : after);
    if (whole) {
        Announce(reward);
    } else {
        rewardText_car->SetActive(false);
        rewardText_mod->SetActive(false);
    }
}

void RewardManager::Announce(RewardType reward) {
    if (reward == RewardType::Car) {
        // The picture has already been chosen with the old level, so raising it here does not
        // change what is shown.
        PreferenceManager::SetCarLevel(PreferenceManager::GetCarLevel() + 1);
        rewardText_car->SetActive(true);
    } else {
        (reward == RewardType::Drift ? rewardText_drift : rewardText_mod)->SetActive(true);
    }
}

void RewardManager::Celebrate(RewardType reward) {
    for (Node* picture : {&rewardImage->node(), &ShadowImage->node()}) {
        // Halved first to give the elastic tween a distance to spring back over: from scale 1 it
        // starts at 0.5.
        picture->SetScale(picture->Scale() / 2.f);
        Tween::Scale(*picture, 1, kBounceSeconds).SetEase(Ease::OutElastic);
    }
    Tween::Scale(PercentageText->node(), 0, kShrinkSeconds).SetEase(Ease::Flash);
    if (reward == RewardType::Car) return;
    UnlockPanel->SetActive(true);
    UnlockModManager::instance->SetUnlockUI(reward);
}

void RewardManager::PercentageTextOP() {
    // Follows the fill as it moves, not the saved share: a fill of 0.5 reads 50%. Without a sprite
    // the text is left alone.
    if (rewardImage->sprite) PercentageText->SetText(fmt::format("{}%", ToInt(rewardImage->Fill() * 100)));
}

}  // namespace vantorq
