/*
 * Lays out the screen of a lost race: the player's car between flags, a table of the four places,
 * a hint about merging parts and a restart button. AddFailPanel hands the table's rows and the
 * button to a FailPanel, which gets the names and flags as empty parts to be filled later. The
 * panel starts inactive and with zero alpha, so both must change before it is seen.
 */
#include "content/models/parts/PartStickers.h"
#include "content/panels/Ornaments.h"
#include "content/panels/result/ResultPanels.h"
#include "screens/result/FailPanel.h"

namespace vantorq {
namespace {

using namespace kit;

// Four rows of 124 with gaps of 14 take 538 of the column's 540 units, so a fifth would not fit.
constexpr int kPlaceCount = 4;

/// The player's car under the flags of the line that it reached too late.
void AddHeading(Parent root) {
    Node& stage = AddGroup(root, "Heading", Center(0, 640, 900, 400));
    AddIcon(stage, Center(0, 0, 900, 900), "glow", palette::kRed.WithAlpha(0.7f));
    for (const float side : {-1.f, 1.f}) {
        Node& pole = AddGroup(stage, "Flag", Center(side * 290, 50, 0, 0));
        // The side's sign mirrors the position, the tilt and the picture, which makes the right
        // flag the exact reflection of the left one.
        pole.SetLocalEuler({0, 0, side * -20});
        AddIcon(pole, Center(0, 0, 270, 270), "flag").node().SetScale({side, 1, 1});
    }
    AddPlayerCarPicture(stage, Center(0, 30, 620, 390));
}

FailedPanelSlot AddPlace(Parent list, int place) {
    Image& row = AddCard(list, Sized(830, 124));
    AddMedal(row, Left(20, 4, 88, 88), place);
    Image& flag = AddPicture(row, Left(128, 4, 92, 92), {});
    Label& name = AddLabel(row, Fill(244, 12, 30, 20), "", 56, kWhite, Align::Left);
    // A racer's name must show as plain text; otherwise a name with something like <color=...> in
    // it would be read as markup.
    name.style.richText = false;
    return {row, flag, name};
}

/// Two tires make a better one.
void AddAdvice(Parent plate) {
    Image& well = AddWell(plate, Bottom(0, 56, 830, 270));
    AddLabel(well, TopBand(16, 60, 24), "<color=#ffd231>MERGE</color> PARTS FOR A FASTER CAR", 46);
    AddPicture(well, Bottom(-280, 24, 210, 160), PartSticker(MergeType::Tires, 2));
    AddIcon(well, Bottom(-150, 74, 60, 60), "plus");
    AddPicture(well, Bottom(-20, 24, 210, 160), PartSticker(MergeType::Tires, 2));
    AddIcon(well, Bottom(115, 68, 72, 72), "next", palette::kGreen);
    AddRays(well, Bottom(270, -16, 240, 240));
    // Level 2 plus level 2 gives level 3, and the pulse draws the eye to that result.
    Pulse(AddPicture(well, Bottom(270, 14, 236, 180), PartSticker(MergeType::Tires, 3)));
}

}  // namespace

void AddFailPanel(Node& canvas) {
    CanvasGroup& group = AddFadeGroup(canvas, "Fail Panel");
    group.alpha = 0;
    auto& panel = group.node().Add<FailPanel>();
    panel.group = group;
    panel.playerBackground = palette::kOrange;
    panel.otherBackground = palette::kCard;

    AddChequeredBands(group);
    AddHeading(group);
    Image& plate = AddPanel(group, Center(0, -70, 930, 990));
    AddTitle(plate, Top(0, -66, 640, 140), "RACE LOST", palette::kRed);
    Node& list = AddColumn(plate, Top(0, 100, 830, 540), 14);
    // Rows are added from first place down, so slots[0] is place 1. The column ends 640 below the
    // plate's top, and the advice starts at 664.
    for (int place = 1; place <= kPlaceCount; ++place) panel.slots.push_back(AddPlace(list, place));
    AddAdvice(plate);

    Button& restart = AddButton(group, "restart", Center(0, -690, 660, 170), palette::kOrange);
    AddIcon(restart, Left(50, 8, 90, 90), "restart");
    AddLabel(restart, Fill(150, 14, 50, 30), "TRY AGAIN", 76);
    restart.onClick.Add(panel, &FailPanel::DefaultRestartButton);
    panel.restartButton = restart;
    group.node().SetActive(false);
}

}  // namespace vantorq
