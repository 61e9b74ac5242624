#include "content/kit/Kit.h"
#include "content/panels/result/ResultPanels.h"
#include "screens/result/FailPanel.h"

namespace vantorq {
namespace {

using namespace kit;

constexpr int kPlaceCount = 4;

FailedPanelSlot AddPlace(Parent list, int place) {
    Image& row = AddCard(list, Sized(800, 136));
    AddLabel(row, Left(24, 3, 80, 100), std::to_string(place), 76, place == 1 ? palette::kGold : kWhite);
    Image& flag = AddPicture(row, Left(120, 3, 104, 104), {});
    Label& name = AddLabel(row, Fill(250, 12, 30, 18), "", 56, kWhite, Align::Left);
    name.style.richText = false;
    return {row, flag, name};
}

}  // namespace

void AddFailPanel(Node& canvas) {
    CanvasGroup& group = AddFadeGroup(canvas, "Fail Panel");
    group.alpha = 0;
    auto& panel = group.node().Add<FailPanel>();
    panel.group = group;
    panel.playerBackground = palette::kOrange;
    panel.otherBackground = palette::kCard;

    Image& plate = AddPanel(group, Center(0, 110, 900, 900));
    AddTitle(plate, Top(0, -66, 640, 140), "RACE LOST", palette::kRed);
    Node& list = AddColumn(plate, Top(0, 110, 800, 600), 16);
    for (int place = 1; place <= kPlaceCount; ++place) panel.slots.push_back(AddPlace(list, place));
    AddParagraph(plate, Bottom(0, 50, 760, 120), "Merge and fit better parts, and your rivals will not keep up.");

    Button& restart = AddButton(group, "restart", Center(0, -490, 620, 170), palette::kOrange, "TRY AGAIN");
    restart.onClick.Add(panel, &FailPanel::Restart);
    panel.restartButton = restart;
    group.node().SetActive(false);
}

}  // namespace vantorq
