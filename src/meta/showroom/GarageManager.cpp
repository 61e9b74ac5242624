/*
 * Runs the showroom that opens at certain levels. Init decides whether a visit is due, deals the
 * cars to the slots and takes over the camera, sound and interface. A click on a card ends in
 * Select, which swaps the car on the turntable, sets the prices and moves the buy and video
 * buttons. A purchase raises readyToContinue_, which freezes prices and buttons, and the continue
 * button then fades out and gives the screen back. On the first level a routine guides the player
 * with a hand.
 */
#include "meta/showroom/GarageManager.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTween.h"
#include "engine/ui/controls/Button.h"
#include "frame/ads/ADManager.h"
#include "frame/audio/SoundManager.h"
#include "frame/data/Data.h"
#include "frame/economy/DiamondManager.h"
#include "frame/effects/FXManager.h"
#include "frame/flow/UIManager.h"
#include "frame/shared/Helper.h"
#include "frame/store/PreferenceManager.h"
#include "merge/board/MergeBoard.h"
#include "merge/car/CarBody.h"
#include "merge/car/CarModifier.h"
#include "merge/car/TransformDataManager.h"
#include "meta/challenger/ChallengerCarManager.h"
#include "meta/showroom/CarHandover.h"
#include "meta/showroom/GarageCar.h"
#include "meta/showroom/GarageCarSlot.h"
#include "race/camera/CamManager.h"
#include "race/drive/PlayerCar.h"
#include "screens/hints/ObjectiveArea.h"

namespace vantorq::VantorqGarage {
namespace {

constexpr int kFirstLevel = 1;
/// The second showroom comes a level early; the later ones open each chapter.
constexpr int kEarlyLevel = 4;
constexpr int kLevelsBetween = 4;
/// Cars below this id are the starter cars, which only the first showroom sells.
constexpr int kFirstUpgradeCar = 4;

// In gems.
constexpr int kStarterPrice = 1;
constexpr int kPriceStep = 3;
constexpr int kLargestVideoReward = 3;

/// Degrees a second, and canvas units a second.
constexpr float kTurntableSpeed = -10;
constexpr float kHandSpeed = 550;

// In seconds.
constexpr float kTurntableDelay = 1;
constexpr float kFadeSeconds = 0.5f;
constexpr float kGlowSeconds = 1;
constexpr float kConfettiSeconds = 2;

constexpr Vec3 kConfettiOffset{0, 2, 0};

}  // namespace

// This gives levels 1, 4, 9, 13, 17 and so on; 5 is left out because 4 takes its place.
bool GarageManager::OpensAt(int level) {
    return level == kEarlyLevel || (level % kLevelsBetween == 1 && level != kEarlyLevel + 1);
}

// The given level itself does not count: 1 leads to 4, and 4 leads to 9.
int GarageManager::NextShowroomLevel(int level) {
    do ++level;
    while (!OpensAt(level));
    return level;
}

// The first showroom lists 1, 2, 3. Later ones begin with the car in use: from car 2 they list 2,
// 4, 5, and from car 6 they list 6, 7, 8. At the end of the data the last car repeats, so with ten
// cars, car 9 gives 9, 10, 10.
std::vector<int> GarageManager::OfferedCars(int level, int activeCarId, int count) {
    const bool starters = level == kFirstLevel;
    const int lastCar = static_cast<int>(Data::allCarData.size());
    std::vector<int> ids{starters ? 1 : activeCarId};
    while (std::ssize(ids) < count) {
        ids.push_back(std::min(std::max(ids.back() + 1, starters ? 1 : kFirstUpgradeCar), lastCar));
    }
    return ids;
}

void GarageManager::Awake() {
    if (!instance) instance = this;
    loadedAt_ = Time::Now();
}

void GarageManager::NewCarTextUpdate() {
    newCarText->SetText(fmt::format("LVL{}", NextShowroomLevel(levelIndex_)));
}

void GarageManager::Init() {
    levelIndex_ = PreferenceManager::GetFakeLevel();
    NewCarTextUpdate();
    const bool isDue = OpensAt(levelIndex_) && !PreferenceManager::GetGarageLevelIsPlayed(levelIndex_);
    // A lost race that starts again by itself would run behind the showroom.
    if (!isDue || PreferenceManager::GetToRaceMode()) return node().SetActive(false);

    // The slots need their cars before SetActive, which clicks the first one.
    LoadCarData();
    SetGlow(glowBlue);
    // A new player has to take a car; later, one without gems must be able to leave.
    continueButton->node().SetActive(levelIndex_ != kFirstLevel);
    SetActive(true);
    // The colours come after SetActive, because its click on the first card sets the prices that
    // they are judged by.
    CarCostsUpdate();
    // Opening has just put the first card's car on the turntable. The body that the player drives
    // takes its place until a card is clicked.
    if (const CarBody* worn = PlayerCar().carModifier->ActiveBodyScript()) LoadCar(*worn);
}

void GarageManager::Update() {
    // The turntable stands still for one second and gathers speed over the next: after 1.5 seconds
    // it turns at half speed, 5 degrees a second.
    const float spinUp = Clamp01(static_cast<float>(Time::Now() - loadedAt_) - kTurntableDelay);
    viewCarParent->Parent()->Rotate({0, kTurntableSpeed * spinUp * Time::Delta(), 0});
    if (currentHand_ && handTarget_) {
        // Hand positions are in screen units, so the speed is scaled from canvas units. At a
        // factor of 2 the hand covers 1100 of them a second.
        const float step = kHandSpeed * Canvas::ScaleFactor() * Time::Delta();
        currentHand_->SetPosition(MoveTowards(currentHand_->Position(), handTarget_->Position(), step));
    }
}

void GarageManager::LoadCarData() {
    const std::vector<int> ids =
        OfferedCars(levelIndex_, Data::playerData.GetActiveCarIndex(), static_cast<int>(carSlots.size()));
    for (size_t i = 0; i < carSlots.size(); ++i) {
        const CarData* car = Data::GetCarData(ids[i]);
        // An id without data falls back to the first car, so each slot has a car to show.
        carSlots[i]->AassignmentData(car ? *car : Data::allCarData.at(0));
    }
}

void GarageManager::SetActive(bool active) {
    canvas->SetEnabled(active);
    panelActive = active;
    if (!active) return ResetEffectActive();

    // This click comes before the tutorial routine has started, so GuideToPurchase ignores it and
    // no hand is sent off yet.
    carSlots.front()->OnClick(false);
    UIManager::instance->AllUISetActive(false);
    MergeBoard::instance->SetActive(false);
    SoundManager::instance->MuteCarSound(true);
    CamManager::instance->SwitchCam(CamID::Garage);
    if (levelIndex_ == kFirstLevel) StartRoutine(TutorialActive());
}

// On real time: whatever has paused the game behind the showroom cannot be answered before it is gone.
void GarageManager::ResetEffectActive() {
    resetEffect->node().SetActive(true);
    resetEffect->SetAlpha(0);
    UiTween::Fade(*resetEffect, 1, kFadeSeconds).SetEase(Ease::Linear).SetUnscaled().OnComplete([this] {
        HandScreenBack();
    });
}

void GarageManager::HandScreenBack() {
    // Runs when the fade is complete. The first level goes to the onboarding camera, even with a
    // challenger active.
    const bool challenged = ChallengerCarManager::Instance && ChallengerCarManager::Instance->isChallengerActive;
    const CamID usual = challenged ? CamID::ChallengerRace : CamID::Side;
    CamManager::instance->SwitchCam(levelIndex_ == kFirstLevel ? CamID::Onboarding : usual);
    SoundManager::instance->MuteCarSound(false);
    UIManager::instance->DeActiveResetEffect();
    UIManager::instance->AllUISetActive(true);
    MergeBoard::instance->SetActive(true);
    node().SetActive(false);
}

void GarageManager::Select(GarageCarSlot& slot) {
    Node& body = slot.carData->carBody();
    // The body serves only as a source of mesh, materials and wheel placements for LoadCar, and is
    // removed as soon as they have been read.
    LoadCar(*body.Get<CarBody>());
    body.DestroyNow();

    // The slot and then the prices must be set before the buttons move, because BuyButtonPosUpdate
    // goes on to check whether the selection can be paid for.
    currentCarSlot_ = slot;
    UpdateCosts();
    // Hung from the card's anchor, so that they stay under it when the screen changes.
    for (Node* button : {&buyButton->node(), button_rv.Get()}) UiRect::Of(*button).AnchorLike(UiRect::Of(slot));
    BuyButtonPosUpdate(slot.buyButtonPos->Position());
    if (levelIndex_ != kFirstLevel) ChangeAtmosphere(slot.IsOnTheRight());
}

void GarageManager::AllHighlightDeActive() {
    for (GarageCarSlot* slot : carSlots) slot->HighlightSetActive(false);
}

void GarageManager::LoadCar(const CarBody& carBody) {
    selectionFX->Play();
    if (loadedCar_) loadedCar_->DestroyNow();
    loadedCar_ = viewCarParent->AddChild("Test Car");
    loadedCar_->Add<MeshRenderer>(carBody.Renderer().mesh, carBody.Renderer().materials);
    // The wheels are the same nodes for every car and are only placed anew.
    GarageCar::InstallWheels(carBody.Placement().transformData_tires, wheels);
}

void GarageManager::ChangeAtmosphere(bool isRed) {
    // Stores the new state and stops if nothing changed, so a second card on the same side does
    // not restart the blend.
    if (std::exchange(isAtmosphereRed_, isRed) == isRed) return;
    Tween::StopAll(*garageMesh);
    Tween::Value(*garageMesh, isRed ? 0 : 1, isRed ? 1 : 0, kGlowSeconds, [this](float redness) {
        SetGlow(Lerp(glowBlue, glowRed, redness));
    }).SetEase(Ease::Linear);
    fireFX->SetPlaying(isRed);
}

void GarageManager::SetGlow(Color color) {
    for (const int index : emissionIndex) garageMesh->materials.at(index).emission = color;
    spotMesh->material().emission = color;
}

// The middle car costs what the races since the last purchase were worth.
void GarageManager::UpdateCosts() {
    if (readyToContinue_) return;
    // With rewards of 12, the cards start at 12, 15 and 18 and end at 9, 12 and 15. With rewards
    // of 2, the first would come to -1 and is raised to 0. On the first level each car costs 1.
    const int discount = levelIndex_ == kFirstLevel ? 0 : kPriceStep;
    for (int order = 0; GarageCarSlot * slot : carSlots)
        slot->ChangeCost(std::max(0, Helper::SaturatingAdd(CalculateCost(order++), -discount)));
}

int GarageManager::CalculateCost(int carOrder) const {
    return levelIndex_ == kFirstLevel ? kStarterPrice
                                      : Helper::SaturatingAdd(GetTotalRewardSinceLastCar(), kPriceStep * carOrder);
}

// A card must have been selected; opening the showroom selects the first.
bool GarageManager::CanAffordSelection() const {
    return PreferenceManager::GetDiamond() >= currentCarSlot_->cost;
}

void GarageManager::DiamondLabelUpdate() {
    if (!currentCarSlot_) return;
    diamondText->SetText(std::to_string(PreferenceManager::GetDiamond()));
    // After a purchase the video button goes away, whatever the balance is.
    const bool offersVideo = !readyToContinue_ && !CanAffordSelection();
    button_rv->SetActive(offersVideo);
    if (!offersVideo) return;
    rvAmount_ = CalculateRVamount();
    gemRVText->SetText(fmt::format("+{}", rvAmount_));
    button_rv->SetPosition(currentCarSlot_->buyButtonPos->Position());
}

// The first card out of reach sets the amount, not the selected one. At prices of 9, 12 and 15, a
// player with 10 gems is offered 2, even with the last card selected; one with 2 gems lacks 7 and
// is offered 3.
int GarageManager::CalculateRVamount() const {
    for (const GarageCarSlot* slot : carSlots) {
        const int shortfall = slot->cost - PreferenceManager::GetDiamond();
        if (shortfall > 0) return std::min(shortfall, kLargestVideoReward);
    }
    return 0;
}

void GarageManager::CarCostsUpdate() {
    if (readyToContinue_) return;
    for (GarageCarSlot* slot : carSlots) slot->CostUpdate();
}

void GarageManager::BuyButtonPosUpdate(Vec3 position) {
    if (readyToContinue_) return;
    buyButton->node().SetPosition(position);
    BuyButtonUpdate();
}

void GarageManager::BuyButtonUpdate() {
    if (readyToContinue_ || !currentCarSlot_) return;
    buyButton->interactable = CanAffordSelection();
    // The buy button is hidden rather than greyed, because the video button takes the same place
    // when the gems fall short.
    buyButton->node().SetActive(buyButton->interactable);
    DiamondLabelUpdate();
}

void GarageManager::BuyButtonClicked() {
    if (readyToContinue_ || !CanAffordSelection()) return DiamondLabelUpdate();
    // Raised first, so that a second click stops at the check above, and so that refreshes during
    // the steps below leave the price to be paid unchanged.
    readyToContinue_ = true;
    const int carId = currentCarSlot_->carData->level;
    HandOverCar(carId);
    PreferenceManager::SetCarLevel(carId);
    // Init checks this mark and does not open the showroom for this level again.
    PreferenceManager::SetGarageLevelIsPlayed(levelIndex_, true);
    // The active body is looked up after the handover, so that the placement applied belongs to
    // the new car.
    PlayerCar().carModifier->ActiveBodyScript()->Placement().ApplyTransformData();
    DiamondManager::instance->SpendDiamond(currentCarSlot_->cost);

    for (GarageCarSlot* slot : carSlots) slot == currentCarSlot_ ? slot->Buy() : slot->DeActive();
    buyButton->node().SetActive(false);
    continueButton->node().SetActive(true);
    // The routine lowers this flag only when it next resumes, so it still holds here and the hand
    // moves on from the buy button.
    if (tutorialActive_) SetHandTargetPos(continueButton->node());
    FXManager::PlayFX(FX::ConfettiExplosion, viewCarParent->Position() + kConfettiOffset, kConfettiSeconds);
    DiamondLabelUpdate();
}

void GarageManager::ContinueButtonOnClick() {
    // SetActive clears panelActive at once, so a second tap during the fade does not start
    // another.
    if (panelActive) SetActive(false);
}

void GarageManager::HardButtonOnClick() {
    ADManager::instance->targetDiamondAmount = rvAmount_;
    ADManager::instance->OnHardCurrencyAdClicked();
}

Routine GarageManager::TutorialActive() {
    tutorialActive_ = true;
    chooseYourCar->node().SetActive(true);
    chooseYourCar->SetActive(true, "CHOOSE YOUR CAR", 0, 0);
    HandsSetActive(true);
    // Opening has selected the first card and may have shown the button. It stays hidden until the
    // player's own click on a card passes through Select.
    buyButton->node().SetActive(false);

    while (!readyToContinue_) co_await NextFrame();
    tutorialActive_ = false;
    chooseYourCar->Disable();
    focusParent->SetActive(true);
}

// Until the first click every card shows a hand. That click leaves only the hand of the clicked
// card, which becomes the one that travels; later clicks on other cards keep this hand and aim it
// again.
void GarageManager::GuideToPurchase(GarageCarSlot& slot) {
    if (!tutorialActive_) return;
    if (!currentHand_) {
        HandsSetActive(false);
        slot.HandSetActive(true);
        currentHand_ = slot.hand;
    }
    SetHandTargetPos(buyButton->node());
}

void GarageManager::HandsSetActive(bool active) {
    for (GarageCarSlot* slot : carSlots) slot->HandSetActive(active);
}

void GarageManager::SetHandTargetPos(Node& target) {
    const Vec3 position = target.Position();
    Log::Info("hand target pos : ({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
    // The node is kept rather than its position, so Update follows the button when another card
    // moves it.
    handTarget_ = target;
}

}  // namespace vantorq::VantorqGarage
