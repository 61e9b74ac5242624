/*
 * Builds the hidden pop-up in which the player sees the current car beside two cars on offer.
 * MakeCarSelectionPanel puts a CarLevelSelectionUI on the canvas root, then passes it to helpers
 * that create the widgets and store them in its fields. Clicks go three ways: to the
 * CarSelectionButton on a card, to the panel itself, or to the GarageButton that the caller
 * supplies. The two cards have to be built before the free-car button, because that button is
 * bound to the first card's component.
 */
#include "content/kit/Kit.h"
#include "content/kit/SortOrder.h"
#include "content/kit/VideoBadge.h"
#include "content/panels/garage/GaragePanels.h"
#include "meta/showroom/CarLevelSelectionUI.h"
#include "meta/showroom/CarSelectionButton.h"
#include "meta/showroom/GarageButton.h"

namespace vantorq {
namespace {

using namespace kit;

void AddCurrentCar(Parent body, CarLevelSelectionUI& panel) {
    Image& well = AddWell(body, TopBand(116, 190, 40));
    panel.currentCarImg = AddPicture(well, Left(16, 0, 280, 175), {});
    AddLabel(well, TopLeft(310, 20, 300, 36), "YOUR CAR", 30, palette::kPale, Align::Left);
    panel.currentCarName = AddLabel(well, Left(310, 4, 330, 60), "", 52, kWhite, Align::Left);
    panel.currentCarSpeedText = AddLabel(well, BottomLeft(310, 20, 300, 44), "", 34, palette::kGold, Align::Left);
    panel.gemCountText = AddPill(well, Right(24, 0, 220, 74), "gem", "");
}

// The component sits on the card's own node and is returned so that the caller can keep it as car1
// or car2. Names, speeds and costs start empty, so the card shows no car until its fields are
// filled.
CarSelectionButton& AddOffer(Parent body, std::string name, float x, Color color) {
    Image& card = AddCard(body, Top(x, 334, 440, 680), color);
    CarSelectionButton& offer = card.node().Add<CarSelectionButton>();
    // Without this the glow would keep its own proportions instead of filling the 420 by 320 box.
    AddIcon(card, Top(0, 60, 420, 320), "glow", kWhite.WithAlpha(0.6f)).keepAspect = false;
    offer.carName = AddLabel(card, TopBand(24, 64, 24), "", 54);
    offer.carImg = AddPicture(card, Top(0, 90, 416, 260), {});
    offer.skillTypeImg = AddPicture(card, TopRight(16, 92, 84, 84), {});
    offer.carSpeedText = AddLabel(card, TopBand(352, 50, 24), "", 42);
    offer.raceDifficultyImg = AddBox(card, Top(0, 412, 230, 100), kWhite);
    offer.raceDifficultyImg->shape = {.radius = 26, .border = 5, .borderColor = palette::kInk};
    offer.raceDifficultyText = AddLabel(*offer.raceDifficultyImg, Fill(16), "", 40);

    Button& buy = AddButton(card, std::move(name), BottomBand(30, 124, 30), palette::kGreen);
    buy.onClick.Add(offer, &CarSelectionButton::OnPurchase);
    // The icon ends at -96 + 38 = -58 and the cost starts at 40 - 95 = -55, so the two stay apart
    // on the button.
    AddIcon(buy, Center(-96, 6, 76, 76), "gem");
    offer.costText = AddLabel(buy, Center(40, 6, 190, 80), "", 58);
    offer.purchaseButton = buy;
    offer.purchaseCanvas = buy.node().Add<CanvasGroup>();
    return offer;
}

Button& AddVideoButton(Parent body, std::string name, float x, std::string text) {
    Button& button = AddButton(body, std::move(name), Bottom(x, 50, 440, 130), palette::kPurple);
    // The left inset of 130 clears the badge, which ends at 28 + 88 = 116.
    AddLabel(button, Fill(130, 10, 96, 22), std::move(text), 52);
    AddVideoBadge(button, Left(28, 6, 88, 88));
    return button;
}

/// For a player who wants neither car.
void AddWayToGarage(Parent body, GarageButton& garage) {
    // Shared by the glow and the button so that they stay concentric; the rays reach 44 past each
    // side, which makes them 124 + 88 = 212 across.
    const Placement corner = TopLeft(-20, -40, 124, 124);
    garage.alt_button_glow = AddRays(AddGroup(body, "Garage Glow", corner), Fill(-44));
    Button& button = AddIconButton(body, "more-cars", corner, "garage", palette::kBlue, "GARAGE");
    button.onClick.Add(garage, &GarageButton::OnClickGarage);
    garage.alt_button = button;
    // Relies on AddIconButton making the icon its first child.
    garage.alt_button_icon_garage = ImageOf(button.node().Child(0));
    garage.alt_button_icon_lock = AddIcon(button, Center(0, 8, 70, 70), "lock");
}

}  // namespace

Node& MakeCarSelectionPanel(GarageButton& garage) {
    Node& root = MakeCanvas("Car Selection", SortOrder::kOffer);
    // Both the disabled canvas and the zero alpha keep the pop-up out of sight, so showing it
    // means undoing both.
    root.Get<Canvas>()->SetEnabled(false);
    root.Get<CanvasGroup>()->alpha = 0;
    CarLevelSelectionUI& panel = root.Add<CarLevelSelectionUI>();
    const Modal modal = AddModal(root, "NEW CAR!", {990, 1220});
    modal.close->onClick.Add(panel, [&panel] { panel.SetActive(false); });

    // Cards and video buttons are 440 wide, so columns at -232 and 232 leave a gap of 464 - 440 =
    // 24 between them and line each button up under its card.
    constexpr float kColumn = 232;
    AddCurrentCar(modal.body, panel);
    AddWayToGarage(modal.body, garage);
    panel.car1 = AddOffer(modal.body, "default-car", -kColumn, palette::kCard);
    panel.car2 = AddOffer(modal.body, "better-car", kColumn, palette::kOrange);

    Button& freeCar = AddVideoButton(modal.body, "free-car", -kColumn, "FREE");
    AddIcon(freeCar, Right(24, 6, 80, 80), "car");
    // Dereferences car1, so it must stay below the AddOffer calls.
    freeCar.onClick.Add(*panel.car1, &CarSelectionButton::OnWatchRV);

    Button& gems = AddVideoButton(modal.body, "gem-video", kColumn, "");
    AddIcon(gems, Right(24, 6, 68, 68), "gem");
    gems.onClick.Add(panel, &CarLevelSelectionUI::OnHardAdClicked);
    // The button was made with an empty text; the panel keeps the label so that it can be written
    // later.
    panel.hardRvButtonText = LabelOf(gems);
    panel.hardCurrencyAdButton = {gems.node(), gems.node().Add<CanvasGroup>(), gems,
                                  gems.node().GetInChildren<AdStatus>()};
    return root;
}

}  // namespace vantorq
