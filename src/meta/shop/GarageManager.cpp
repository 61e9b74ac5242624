/*
 * Drives the car shop: it builds the entries at start, then turns clicks on them into previews,
 * equips and purchases. Buying takes the price off the stored balance and then joins the display
 * path shared with equipping and previewing, which fits the car's body and refreshes entries,
 * stats and skill. Entry states come from the player data at start and after a purchase; in
 * between, the car on display decides them.
 */
#include "meta/shop/GarageManager.h"

#include "engine/ui/Label.h"
#include "frame/audio/SoundManager.h"
#include "frame/data/Data.h"
#include "frame/flow/Loading.h"
#include "frame/settings/HapticManager.h"
#include "frame/settings/SettingsManager.h"
#include "frame/shared/SceneIndex.h"
#include "frame/store/PreferenceManager.h"
#include "merge/car/CarAnimator.h"
#include "merge/car/CarBody.h"
#include "merge/car/CarModifier.h"
#include "meta/shop/ItemDataManager.h"
#include "meta/shop/PurchasableItem.h"
#include "meta/shop/PurchasableItemButton.h"
#include "meta/shop/PurchasableItemManager.h"
#include "meta/shop/StatsManager.h"
#include "meta/shop/UnlockEffect.h"
#include "race/camera/CamManager.h"
#include "race/drive/EngineController.h"

namespace vantorq {
namespace {

constexpr float kCameraDelay = 0.1f;
constexpr float kHapticStrength = 0.5f;
constexpr float kLoadingSeconds = 1;

}  // namespace

int GarageManager::GetMergeButtonUpgrade(MergeType mergeType, int maxModLength) {
    // The list is copied out because the dictionary is a temporary that is gone after this
    // statement.
    const std::vector<ItemData> items = ItemDataManager::LoadAllItemData(maxModLength)[mergeType];
    const auto active = std::ranges::find(items, true, &ItemData::isActive);
    return active == items.end() ? 0 : active->level;
}

// Gives 1, 4 and 7 for levels 1, 2 and 3, except that tires of level 1 give 0. Level 0 would come
// to -2, so the floor makes it 0.
int GarageManager::CalculateItemStat(MergeType mergeType, int level) {
    return mergeType == MergeType::Tires && level == 1 ? 0 : std::max(0, 3 * level - 2);
}

void GarageManager::Start() {
    SettingsManager::ApplyStoredSettings();
    if (!debugMode) gem = PreferenceManager::GetDiamond();
    // Needs the balance loaded first, because each entry compares it with its car's cost while it
    // is set up.
    purchasableManager->InitializePurchasables();
    CamManager::instance->SwitchCam(CamID::Front, kCameraDelay);
    UpdateGem();
    purchasableManager->UpdateAllPurchasables(gem);
    itemDataManager->Init();

    const CarData* active = Data::GetActiveCarData();
    const CarData& car = active ? *active : Data::allCarData.at(0);
    CarModifier& modifier = *playerController->carModifier;
    modifier.SpawnCarBody(*playerController, car);
    modifier.LoadCarMods(GetMergeTypes());
    modifier.InitUpgradeLevels();
    purchasableManager->UpdateHighlightFrames(car);
    UpdateCarInfo(car);
    isReady = true;
}

// An entry in the Owned state falls through to the haptic alone, as does a locked one that costs
// more than the balance.
void GarageManager::OnClickItemButton(PurchasableItem& item) {
    if (item.State() == PurchaseState::Unlocked) {
        Data::playerData.ActivateCar(item.Car().level, true);
        Display(item);
    } else if (item.State() == PurchaseState::Locked && gem >= item.Car().cost) {
        Buy(item);
    }
    HapticManager::Haptic(kHapticStrength);
}

void GarageManager::OnClickItemPreview(PurchasableItem& item) {
    item.State() == PurchaseState::Locked ? Display(item) : OnClickItemButton(item);
}

void GarageManager::Buy(PurchasableItem& item) {
    SpendGem(item.Car().cost);
    // Must come before the entries are refreshed, since they read their state from the player
    // data; an entry left Locked would also have its car fitted dark.
    Data::playerData.ActivateCar(item.Car().level, true);
    purchasableManager->UpdateAllPurchasables(gem);
    Display(item);
    SoundManager::Play(SoundFX::Coin);
    unlockEffect->PlayFX(item);
}

void GarageManager::SpendGem(int cost) {
    PreferenceManager::SetDiamond(gem - cost);
    gem = PreferenceManager::GetDiamond();
    UpdateGem();
}

void GarageManager::Display(PurchasableItem& item) {
    SpawnCarBody(item);
    purchasableManager->UpdatePurchaseStates(item.Car());
    purchasableManager->UpdateHighlightFrames(item.Car());
    UpdateCarInfo(item.Car());
}

void GarageManager::SpawnCarBody(PurchasableItem& item) {
    CarAnimator::instance->Restart();
    StartRoutine(SpawnWithDelay(item));
}

// The wait lets the restarted animator put the car straight before the new body is fitted.
Routine GarageManager::SpawnWithDelay(Ref<PurchasableItem> item) {
    co_await NextPhysicsStep();
    CarModifier& modifier = *playerController->carModifier;
    modifier.SpawnCarBody(*playerController, item->Car());
    // By now Display has set the skill buttons for this car, so the right skill is shown, and on
    // the new body.
    statsManager->OnClickSkillButton();
    if (item->State() == PurchaseState::Locked) modifier.ActiveBodyScript()->SetDark();
}

void GarageManager::UpdateGem() {
    gemText->SetText(std::to_string(gem));
}

void GarageManager::UpdateCarInfo(const CarData& car) {
    statsManager->UpdateStatBars(car.stats);
    statsManager->UpdateSkillButtons(car);
}

void GarageManager::OnContinue() {
    Loading::GoTo(SceneIndex::kGame, kLoadingSeconds);
}

Node* GarageManager::GetFirstPurchaseButton() const {
    const PurchasableItem* item = purchasableManager->GetFirstPurchasable();
    return item ? &item->button->node() : nullptr;
}

}  // namespace vantorq
