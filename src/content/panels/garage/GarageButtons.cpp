/*
 * Builds the widgets on the left edge of the canvas: the garage button, the new-car teaser and the
 * car offer. The garage button and the offer report clicks to their own components, while the
 * teaser takes no clicks and just returns a label for its caller to fill. All three are centred 85
 * from the left edge.
 */
#include "content/kit/Kit.h"
#include "content/panels/garage/GaragePanels.h"
#include "meta/showroom/CarLevelManager.h"
#include "meta/showroom/GarageButton.h"

namespace vantorq {
namespace {

using namespace kit;

constexpr float kButtonSide = 124;

// Turns a centre into the top-left corner that TopLeft expects: a centerY of 350 gives a left of
// 85 - 62 = 23 and a top of 350 - 62 = 288.
Placement OnLeftEdge(float centerY) {
    return TopLeft(85 - kButtonSide / 2, centerY - kButtonSide / 2, kButtonSide, kButtonSide);
}

}  // namespace

GarageButton& AddGarageButton(Node& canvas) {
    Button& button = AddIconButton(canvas, "garage", OnLeftEdge(350), "garage", palette::kBlue, "GARAGE");
    GarageButton& garage = button.node().Add<GarageButton>();
    button.onClick.Add(garage, &GarageButton::OnClickGarage);
    garage.button = button;
    garage.unlockedText = LabelOf(button).node();
    garage.lockText = AddLabel(button, BottomBand(-16, 40, -14), "", 30);
    garage.lockIcon = AddIcon(button, TopRight(-10, -10, 56, 56), "lock").node();
    // AddBadge returns an inner widget, so its parent is kept in order to show, hide and pulse the
    // badge as a whole.
    garage.notificationTag = AddBadge(button).node().Parent();
    Pulse(*garage.notificationTag, 0.18f);
    return garage;
}

Label& AddNewCarTeaser(Node& canvas) {
    Image& plate = AddBox(canvas, OnLeftEdge(690), palette::kGlass, 30);
    plate.node().SetName("New Car Panel");
    AddLabel(plate, TopBand(8, 30, 8), "NEW CAR", 26, palette::kGold);
    AddIcon(plate, Center(0, 2, 80, 80), "car");
    return AddLabel(plate, BottomBand(6, 34, 8), "", 32);
}

void AddCarOffer(Node& canvas, CarLevelManager& carLevel) {
    Node& holder = AddGroup(canvas, "Car Level Canvas");
    // Centred at 14 + 142 / 2 = 85 like its neighbours. It spans 620 to 770 and the teaser 628 to
    // 752, so an offer on the same canvas covers the teaser's place entirely.
    Button& button = AddButton(holder, "car-offer", TopLeft(14, 620, 142, 150), palette::kGold);
    button.onClick.Add(carLevel, &CarLevelManager::LevelUp);
    Pulse(button, 0.04f);
    carLevel.carLevelCanvas = holder;
    carLevel.offerButton = button.node();
    carLevel.currentCar = AddPicture(button, TopLeft(8, 24, 70, 44), {});
    carLevel.nextCar = AddPicture(button, Center(2, -6, 132, 82), {});
    carLevel.xpFill = AddBox(button, BottomBand(6, 8, 24), palette::kGreen, Shape::kRound);
    carLevel.xpFill->SetFill(0);
    carLevel.currentCarLevelText = AddLabel(button, BottomBand(4, 40, 8), "", 30);
    AddLabel(AddBox(button, Top(0, -14, 112, 40), palette::kRed, Shape::kRound), Fill(10, 4, 10, 4), "NEW!", 30);
}

}  // namespace vantorq
