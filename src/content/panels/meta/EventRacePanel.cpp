/*
 * Builds the event race screen and the button that leads to it. MakeEventRace puts the manager on
 * the canvas root, then adds one row and one place badge for each racer, both kept in lists whose
 * order starts with the player. The mission, timer, name and score texts start empty and are
 * reached through the references stored in the manager and the rows. The button hides itself and
 * then starts the event.
 */
#include "content/kit/Kit.h"
#include "content/kit/SortOrder.h"
#include "content/panels/meta/MetaPanels.h"
#include "meta/event/TimeEventRaceManager.h"
#include "meta/event/TimeEventRaceSlot.h"

namespace vantorq {
namespace {

constexpr int kRacerCount = 6;
constexpr float kRowHeight = 176, kRowStep = 190;

TimeEventRaceSlot& AddRow(Node& body, int carIndex) {
    const bool isPlayer = carIndex == 0;
    // Rows are 190 apart and 176 high, which leaves a gap of 14. The sixth row starts at 340 + 5 *
    // 190 = 1290 and ends at 1466, inside the panel's height of 1530, so a seventh would not fit.
    const Placement at = kit::TopBand(340 + kRowStep * static_cast<float>(carIndex), kRowHeight, 34);
    Image& card = kit::AddCard(body, at, isPlayer ? palette::kGreen.Shaded(0.85f) : palette::kCard);
    TimeEventRaceSlot& slot = card.node().Add<TimeEventRaceSlot>();
    slot.IsThisPlayer = isPlayer;
    slot.carIndex = carIndex;

    slot.rankRect = kit::AddGroup(card, "Place", kit::Left(22, 4, 104, 104));
    slot.flagIcon = kit::AddPicture(card, kit::TopLeft(146, 22, 72, 54), {});
    slot.nameText = kit::AddLabel(card, kit::TopLeft(232, 18, 440, 62), "", 48, kWhite, Align::Left);
    // With rich text off, markup characters in a name are shown as they are typed.
    slot.nameText->style.richText = false;
    slot.scoreText = kit::AddLabel(card, kit::TopRight(34, 18, 200, 62), "", 52, palette::kGold, Align::Right);

    Slider& bar = kit::AddProgress(card, kit::BottomLeft(170, 36, 660, 36), palette::kGold);
    // The bar covers just the top part of the scale: a value of 0.6 is its left end and 0.8 its
    // middle. The car is the bar's handle, so it travels with the value.
    bar.SetRange(0.6f, 1);
    kit::AddIcon(bar, kit::Right(-74, 4, 68, 68), "flag");
    Image& car = kit::AddIcon(bar, kit::Center(0, 6, 92, 92), "car");
    bar.handle = car.rect();
    slot.scoreSlider = bar;
    slot.CarIcon = car.node();
    return slot;
}

Node& AddPlaceBadge(Node& parent, int place) {
    constexpr Color kMedals[] = {palette::kGold, Rgb(0xd5def0), Rgb(0xe08f4e)};
    // Places count from 1, so place 3 takes the last medal colour, kMedals[2], and places 4 to 6
    // fall back to the plain one.
    const Color color = place <= std::ssize(kMedals) ? kMedals[place - 1] : palette::kWell;
    Image& badge = kit::AddCard(parent, kit::Sized(104, 104), color);
    badge.shape.radius = Shape::kRound;
    kit::AddLabel(badge, kit::Fill(10, 8, 10, 16), std::to_string(place), 62);
    return badge.node();
}

}  // namespace

Node& MakeEventRace() {
    Node& root = kit::MakeCanvas("Event Race", SortOrder::kEventRace);
    TimeEventRaceManager& event = root.Add<TimeEventRaceManager>();
    event.group = root.Get<CanvasGroup>();
    // The leaderboard's own, so that the event's backdrop fades into the next screen and not back to the last one.
    kit::AddBackdrop(root);
    event.background = kit::AddBackdrop(root, Rgb(0xff8a3c), Rgb(0x8a1f5c));

    Node& body = kit::AddPanel(root, kit::Sized(1000, 1530)).node();
    event.body = body;
    kit::AddTitle(body, kit::Top(0, -50, 680, 136), "EVENT RACE", palette::kRed);
    event.missionText = kit::AddLabel(body, kit::TopBand(116, 76, 50), "", 56);
    event.timerText = kit::AddPill(body, kit::Top(-190, 222, 320, 80), "clock", "");
    kit::AddPill(body, kit::Top(210, 222, 280, 80), "gem",
                 "WIN " + std::to_string(TimeEventRaceSlot::CalculateRewardGem()));
    for (int i = 0; i < kRacerCount; ++i) {
        event.slots.push_back(AddRow(body, i));
        // The badge for place i + 1 starts in row i, inside that row's rank rectangle.
        event.rankIcons.push_back(AddPlaceBadge(*event.slots.back()->rankRect, i + 1));
    }
    return root;
}

Button& AddEventRaceButton(Node& resultScreen, TimeEventRaceManager& event) {
    Button& button =
        kit::AddIconButton(resultScreen, "event-race", kit::Left(24, 0, 160, 164), "trophy", palette::kRed, "EVENT");
    kit::Pulse(button);
    button.onClick.Add(event, [&event, &button] {
        // One leg for each race.
        button.node().SetActive(false);
        event.SetActive(true);
        // The event is switched on before the popup is asked for. The front slot is the one with
        // carIndex 0, the player's row.
        event.slots.front()->CarIconPopup();
    });
    return button;
}

}  // namespace vantorq
