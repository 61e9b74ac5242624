/*
 * Shows one showroom car as a card with its price, highlight and guiding hand. The card leaves
 * decisions to the manager above it in the scene: a click lights the card, selects it there and
 * then lets the manager steer the hand. After a purchase the manager tells each card to take the
 * middle or to drop away.
 */
#include "meta/showroom/GarageCarSlot.h"

#include <fmt/core.h>

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "engine/ui/controls/Button.h"
#include "frame/data/CarData.h"
#include "frame/store/PreferenceManager.h"
#include "meta/showroom/GarageLevel.h"
#include "meta/showroom/GarageManager.h"

namespace vantorq {
namespace {

constexpr float kPromptSize = 34;
/// The three starter cars share the first level.
constexpr int kCarsBeforeFirstLevel = 2;
constexpr float kHandPulseScale = 1.25f;

// In seconds.
constexpr float kHandPulseSeconds = 0.25f;
constexpr float kCenterSeconds = 0.65f;
constexpr float kDropSeconds = 0.5f;

}  // namespace

void GarageCarSlot::Start() {
    // On later levels the card keeps the look it has in the scene.
    if (PreferenceManager::GetFakeLevel() != 1) return;
    PromptUpdate();
    node().Get<Image>()->color = greenBackground;
}

void GarageCarSlot::PromptUpdate() {
    if (levelIcon) levelIcon->SetActive(false);
    if (promptText) promptText->SetText("PURCHASE");
    speedText->SetText("CHOOSE!");
    speedText->color = kWhite;
    speedText->style.size = kPromptSize;
}

VantorqGarage::GarageManager& GarageCarSlot::Manager() const {
    return *node().GetInParent<VantorqGarage::GarageManager>();
}

void GarageCarSlot::OnClick(bool fakeClick) {
    HighlightSetActive(true);
    Manager().Select(*this);
    if (!fakeClick) Manager().GuideToPurchase(*this);
}

void GarageCarSlot::HighlightSetActive(bool active) {
    // This calls back into every slot with false, this one included, so the light must be switched
    // on afterwards.
    if (active) Manager().AllHighlightDeActive();
    highlightEffect->SetActive(active);
}

void GarageCarSlot::AassignmentData(const CarData& data) {
    // Only the address is kept, so the data must outlive the slot.
    carData = &data;
    carIcon->sprite = data.image;
    nameText->SetText(data.name);
    // Cars 1 to 3 read level 1, since 3 - 2 is 1 and lower results are raised to it; car 4 reads
    // level 2.
    carLevel->SetText(fmt::format("LVL <size=+20>{}</size>", std::max(1, data.level - kCarsBeforeFirstLevel)));
    ChangeCost(data.cost);
}

void GarageCarSlot::ChangeCost(int newCost) {
    cost = newCost;
    carCost->SetText(std::to_string(cost));
}

void GarageCarSlot::CostUpdate() {
    carCost->color = PreferenceManager::GetDiamond() >= cost ? kWhite : kRed;
}

void GarageCarSlot::HandSetActive(bool active) {
    // Above all the slots, so that it can travel across the panel, and hung from the card's anchor, so that it stays
    // on the card when the screen changes.
    hand->SetParent(&node().GetInParent<Canvas>()->node());
    UiRect::Of(*hand).AnchorLike(UiRect::Of(*this));
    hand->SetActive(active);
    // The old pulse must stop before the scale is reset, or it would go on changing the scale,
    // even that of a hidden hand.
    Tween::StopAll(*hand);
    hand->SetScale(1);
    if (active) Tween::Scale(*hand, kHandPulseScale, kHandPulseSeconds).SetEase(Ease::Linear).SetPingPong();
}

bool GarageCarSlot::IsOnTheRight() const {
    return UiRect::Of(*this).AnchoredPosition().x > 0;
}

void GarageCarSlot::Buy() {
    UiRect& rect = UiRect::Of(*this);
    // Only the sideways position changes; the card keeps its height.
    UiTween::Move(rect, {0, rect.AnchoredPosition().y}, kCenterSeconds).SetEase(Ease::Linear);
    GarageLevel::instance->EarnGarageEXP(carData->level);
}

void GarageCarSlot::DeActive() {
    // A falling card must not be selected any more.
    node().Get<Button>()->SetEnabled(false);
    Tween::Move(node(), node().Position() - Screen::Height() * kUp, kDropSeconds).SetEase(Ease::Linear);
}

}  // namespace vantorq
