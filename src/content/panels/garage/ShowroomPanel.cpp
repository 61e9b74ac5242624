/*
 * Builds the showroom, where the player picks one of three cars and buys it, and stores the
 * widgets in the manager. Showroom here means VantorqGarage::GarageManager, not the shop's class
 * of the same short name. A press on a card goes to its GarageCarSlot, while the buy, video and
 * continue buttons go to the manager. The buy button is shared by all the cards, so a further
 * handler per card works out whether the click was for its own car. For that reason the cards and
 * the buttons must both exist before AddOwnedMark runs.
 */
#include <fmt/core.h>

#include "content/kit/Kit.h"
#include "content/kit/SortOrder.h"
#include "content/kit/VideoBadge.h"
#include "content/panels/garage/GaragePanels.h"
#include "content/panels/hints/HintBanner.h"
#include "frame/store/PreferenceManager.h"
#include "meta/showroom/GarageCarSlot.h"
#include "meta/showroom/GarageLevel.h"
#include "meta/showroom/GarageManager.h"
#include "screens/hints/ObjectiveArea.h"

namespace vantorq {
namespace {

using namespace kit;
using Showroom = VantorqGarage::GarageManager;

constexpr Vec2 kSlotSize{326, 440};
// Leaves 346 - 326 = 20 between cards, so three of them span 2 * 346 + 326 = 1018.
constexpr float kSlotPitch = 346;

/// From the lower edge to the cards. The first showroom cannot be left without a car, so it needs one button less.
float ShelfHeight() {
    // Read while the panel is being built, for the cards and for the counter behind them, so a
    // later change of level does not move either.
    return PreferenceManager::GetFakeLevel() == 1 ? 240 : 370;
}

/// The node stands on the finger's tip.
Node& AddHand(Parent slot) {
    Node& hand = AddGroup(slot, "Hand", Center(104, 0, 0, 0));
    AddIcon(hand, Center(18, -58, 130, 130), "hand");
    hand.SetActive(false);
    return hand;
}

GarageCarSlot& AddSlot(Parent panel, int index) {
    // Index 1 is the middle card: 0, 1 and 2 give offsets of -346, 0 and 346.
    Image& card = AddCard(panel, Bottom((index - 1) * kSlotPitch, ShelfHeight(), kSlotSize.x, kSlotSize.y));
    GarageCarSlot& slot = card.node().Add<GarageCarSlot>();
    MakePressable(card, fmt::format("car-slot-{}", index)).onClick.Add(slot, [&slot] { slot.OnClick(false); });
    slot.greenBackground = Rgb(0x3db85a);

    Image& frame = AddBox(card, Fill(-9), palette::kGold);
    frame.shape = {.radius = 43, .border = 12, .hollow = true};
    slot.highlightEffect = frame.node();
    AddIcon(card, Top(0, 50, 300, 230), "glow", kWhite.WithAlpha(0.55f)).keepAspect = false;
    slot.nameText = AddLabel(card, TopBand(20, 56, 20), "", 44);
    slot.carIcon = AddPicture(card, Top(0, 84, 310, 194), {});

    // On the first level, where the cars are equals, the level gives way to an invitation.
    slot.carLevel = AddLabel(card, BottomBand(92, 56, 20), "", 32, palette::kGold);
    // Both fields point to one label, so the last text written wins, and hiding one hides the
    // other.
    slot.speedText = slot.carLevel;
    Image& price = AddBox(card, BottomBand(26, 64, 50), palette::kInk, Shape::kRound);
    AddIcon(price, Left(14, 0, 58, 58), "gem");
    slot.carCost = AddLabel(price, Fill(74, 4, 16, 4), "", 54);

    // A sizeless marker 92 below the card's lower edge. There is one per card, whereas the buy
    // button is created once and with a size but no position.
    slot.buyButtonPos = AddGroup(card, "Buy Spot", Bottom(0, -92, 0, 0));
    slot.hand = AddHand(card);
    return slot;
}

/// Once its car is bought, a card has no more use for its invitation and its price.
void AddOwnedMark(GarageCarSlot& slot, Button& buyButton) {
    Node& mark = AddGroup(slot, "Owned", BottomBand(36, 100, 24));
    AddTitle(mark, Fill(), "YOURS!", palette::kGold);
    PopInWhenShown(mark);
    mark.SetActive(false);
    // Each card adds its own handler to the one buy button, so a click runs all three. The
    // highlight tells them apart: the two cards without it return at once and keep their price.
    buyButton.onClick.Add(slot, [&slot, &mark] {
        if (!slot.highlightEffect->IsActiveInHierarchy()) return;
        slot.carLevel->node().SetActive(false);
        // Hides the parent box so that the gem goes together with the number.
        slot.carCost->node().Parent()->SetActive(false);
        mark.SetActive(true);
    });
}

void AddGarageLevel(Parent panel) {
    Node& group = AddGroup(panel, "Garage Level", TopLeft(30, 26, 440, 110));
    GarageLevel& level = group.Add<GarageLevel>();
    // Reaches past the bar by 20 on the left, 16 on the right and 18 above and below, and is added
    // first so that it lies behind the bar.
    level.glow = AddBox(group, Fill(60, 34, -16, -6), kClear, Shape::kRound);
    level.glow->shape.softness = 36;
    level.glow->shape.top = level.glow->shape.bottom = palette::kGold.WithAlpha(0.7f);
    level.fill = AddBar(group, Fill(80, 52, 0, 12), palette::kGold);
    ImageOf(*level.fill->node().Parent()).shape.borderColor = palette::kCard;
    AddLabel(group, Fill(124, 4, 0, 62), "GARAGE", 36, kWhite, Align::Left);
    AddIcon(group, Left(0, 0, 112, 112), "garage");
}

void AddButtons(Parent panel, Showroom& showroom) {
    // Given a size alone, like the video button below; the cards carry the markers for a position.
    showroom.buyButton = AddButton(panel, "buy-car", Sized(310, 130), palette::kGreen, "BUY");
    showroom.buyButton->onClick.Add(showroom, &Showroom::BuyButtonClicked);

    Button& video = AddButton(panel, "gem-video", Sized(310, 130), palette::kPurple);
    video.onClick.Add(showroom, &Showroom::HardButtonOnClick);
    AddVideoBadge(video, Left(22, 6, 84, 84));
    showroom.gemRVText = AddLabel(video, Center(8, 6, 100, 80), "", 58);
    AddIcon(video, Right(24, 6, 72, 72), "gem");
    showroom.button_rv = video.node();

    showroom.continueButton = AddButton(panel, "continue", Bottom(0, 44, 560, 144), palette::kOrange, "CONTINUE");
    showroom.continueButton->onClick.Add(showroom, &Showroom::ContinueButtonOnClick);
    // A hollow frame standing 14 outside the button. It is hidden at first and kept as
    // focusParent, so activating that node is enough to show the pulsing frame.
    Image& focus = AddBox(*showroom.continueButton, Fill(-14), kWhite);
    focus.shape = {.radius = 54, .border = 8, .hollow = true};
    Pulse(focus, 0.05f);
    showroom.focusParent = focus.node();
    focus.node().SetActive(false);
}

}  // namespace

void AddShowroomPanel(Showroom& showroom) {
    Node& screen = AddCanvas(showroom, "Showroom Screen", SortOrder::kOverTutorial);
    screen.Get<Canvas>()->exclusive = true;
    AddDim(screen, kClear);

    Node& panel = AddCanvas(screen, "Showroom Panel", SortOrder::kOverTutorial);
    showroom.canvas = panel.Get<Canvas>();
    AddGarageLevel(panel);
    showroom.diamondText = AddPill(panel, TopRight(34, 44, 260, 80), "gem", "");
    ImageOf(*showroom.diamondText->node().Parent()).color = palette::kPanel;
    AddLabel(panel, TopBand(205, 110, 160), "SHOWROOM", 100, palette::kGold);
    // The group has no size because the banner centres itself on its parent. The banner keeps its
    // default zone, Top, and so takes the narrower width.
    showroom.chooseYourCar = AddGroup(panel, "Hint", Top(0, 400, 0, 0)).Attach(MakeHintBanner()).Get<ObjectiveArea>();
    // The counter that the cards stand on reaches past the screen's edges.
    AddPanel(panel, BottomBand(-60, 60 + ShelfHeight() + kSlotSize.y / 2, -20));
    // Added after the counter so that the cards stand in front of it. The counter's top is
    // half-way up the cards: with a shelf of 240 that is 240 + 440 / 2 = 460.
    for (int index = 0; index < 3; ++index) showroom.carSlots.emplace_back(AddSlot(panel, index));
    AddButtons(panel, showroom);
    // Has to follow AddButtons, because it dereferences buyButton.
    for (GarageCarSlot* slot : showroom.carSlots) AddOwnedMark(*slot, *showroom.buyButton);

    // Comes after the panel so that the white layer can cover it, and stays inactive until it is
    // needed.
    showroom.resetEffect = AddDim(screen, kWhite);
    showroom.resetEffect->node().SetActive(false);
}

}  // namespace vantorq
