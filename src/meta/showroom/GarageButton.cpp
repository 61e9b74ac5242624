/*
 * Shows the garage entrance as locked or open, and loads the garage scene on a click. The state is
 * worked out at start from the player's level and the level that grants the shop.
 */
#include "meta/showroom/GarageButton.h"

#include <fmt/core.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "frame/data/Data.h"
#include "frame/flow/Loading.h"
#include "frame/shared/SceneIndex.h"
#include "frame/store/PreferenceManager.h"
#include "track/level/LevelManager.h"

namespace vantorq {
namespace {

constexpr float kLoadingSeconds = 0.5f;

int ShopLevel() {
    return LevelManager::instance->GetRewardLevel(RewardType::Shop);
}

}  // namespace

void GarageButton::Start() {
    // An unlock that is already set is kept, whatever the level.
    isUnlocked |= PreferenceManager::GetFakeLevel() >= ShopLevel();
    UpdateState(isUnlocked);
}

void GarageButton::UpdateState(bool active) {
    for (Node* effect : fx) effect->SetActive(active);
    button->interactable = active;
    unlockedText->SetActive(active);
    lockIcon->SetActive(!active);
    lockText->node().SetActive(!active);
    lockText->SetText(fmt::format("LVL {}", ShopLevel()));
    // The second button and the tag follow isUnlocked rather than the argument, so the field has
    // to be set before the call, as Start does.
    UpdateAltState();
    notificationTag->SetActive(isUnlocked && Data::CanPurchaseNewCars(PreferenceManager::GetDiamond()));
}

void GarageButton::UpdateAltState() {
    alt_button->interactable = isUnlocked;
    alt_button_icon_garage->node().SetActive(isUnlocked);
    alt_button_glow->node().SetActive(isUnlocked);
    alt_button_icon_lock->node().SetActive(!isUnlocked);
}

void GarageButton::OnClickGarage() {
    Loading::GoTo(SceneIndex::kGarage, kLoadingSeconds);
}

void GarageButton::SetNewTag(bool active) {
    if (newTag) newTag->SetActive(active);
}

}  // namespace vantorq
