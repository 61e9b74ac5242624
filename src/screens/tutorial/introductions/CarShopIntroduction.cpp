#include "engine/core/Log.h"
#include "frame/data/CarData.h"
#include "frame/store/PreferenceManager.h"
#include "meta/shop/GarageManager.h"
#include "meta/shop/PurchasableItem.h"
#include "meta/shop/PurchasableItemManager.h"
#include "meta/shop/ShopManager.h"
#include "meta/shop/TabButton.h"
#include "screens/tutorial/FocusManager.h"
#include "screens/tutorial/HandAnimator.h"
#include "screens/tutorial/Introductions.h"
#include "screens/tutorial/Landmarks.h"
#include "screens/tutorial/TutorialManager.h"

namespace vantorq {
namespace {

constexpr float kHandSpeed = 6;
/// The shop opens on the other tab, so that the tabs are learnt on the way to a car.
constexpr int kCarsTab = 0, kOtherTab = 1;

Routine ActivateCarPurchaseTutorial(TutorialManager& tutorial) {
    const Ref garage = GarageManager::instance;
    const Ref shop = ShopManager::instance;
    tutorial.ShowHand(true);
    tutorial.handAnimator->Play(Gesture::kTap);
    for (const int gems = garage->gem; garage->gem == gems;) {
        tutorial.PointAt(ScreenPoint::OfUi(shop->IsTabOpen(kCarsTab) ? *garage->GetFirstPurchaseButton()
                                                                     : shop->GetTabButton(kCarsTab)));
        co_await NextFrame();
    }
    garage->continueButton->SetActive(true);
    shop->SetScrollFreeze(false);
    PreferenceManager::SetGarageTutorial(true);
    tutorial.node().Parent()->Destroy();
}

}  // namespace

Routine Introductions::ContinueAfterLoad(TutorialManager& tutorial) {
    Log::Info("it's a garage -------------------------------- ");
    if (FocusManager::instance) FocusManager::instance->DisableAll();
    while (!GarageManager::instance || !GarageManager::instance->isReady) co_await NextFrame();
    const Ref garage = GarageManager::instance;
    const Ref shop = ShopManager::instance;
    // The lesson ends when the balance changes, and with the continue button hidden only buying the first car for
    // sale does that: without the gems for it, or with that car owned already, there would be no way out.
    const PurchasableItem* first = garage->purchasableManager->GetFirstPurchasable();
    if (!first || first->State() != PurchaseState::Locked || first->Car().cost > garage->gem) co_return;

    tutorial.handSpeed = kHandSpeed;
    garage->continueButton->SetActive(false);
    shop->SetScrollFreeze(true);
    shop->GetTabButton(kOtherTab).GetInChildren<TabButton>()->OnClick();
    co_await ActivateCarPurchaseTutorial(tutorial);
}

}  // namespace vantorq
