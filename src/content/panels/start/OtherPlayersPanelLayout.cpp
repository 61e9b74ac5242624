/*
 * Builds the board of four racers shown before the start, the player first. AddSlot lays each
 * racer's row over a "?" plate and returns its slot, and AddOtherPlayersPanel collects these in
 * the OtherPlayersPanel along with the avatars to choose from.
 */
#include "content/kit/Kit.h"
#include "content/panels/start/StartPanels.h"
#include "engine/platform/Assets.h"
#include "screens/start/OtherPlayerSlot.h"
#include "screens/start/OtherPlayersPanel.h"

namespace vantorq {
namespace {

using namespace kit;

constexpr int kRacerCount = 4;

OtherPlayerSlot& AddSlot(Parent panel, int index) {
    const bool isPlayer = index == 0;
    // Two columns filled row by row: index 3 goes to x = 236 and y = 100 + 128 = 228. The integer
    // division is intended, as it gives both racers of a row the same height.
    const Vec2 offset{index % 2 == 0 ? -236 : 236, 100 + 128 * (index / 2)};
    const Placement at = Top(offset.x, offset.y, 456, 116);
    // What is seen until the racer's row turns face-on.
    AddLabel(AddWell(panel, at), Fill(16), "?", 64, palette::kCard);
    Image& row = AddCard(panel, at, isPlayer ? palette::kGreen.Shaded(0.85f) : palette::kCard);
    auto& slot = row.node().Add<OtherPlayerSlot>();
    slot.isPlayer = isPlayer;
    slot.iconImage = AddPicture(row, Left(10, 3, 96, 96), isPlayer ? Sprite("screens/player.svg") : Sprite());
    slot.nameText = AddLabel(row, Left(116, 3, 246, 70), "", 40, kWhite, Align::Left);
    // Names are shown literally, so markup characters in one cannot change the label.
    slot.nameText->style.richText = false;
    slot.flagImage = AddPicture(row, Right(18, 3, 66, 50), {});
    return slot;
}

}  // namespace

void AddOtherPlayersPanel(Node& canvas) {
    CanvasGroup& group = AddFadeGroup(canvas, "Other Players Panel", Top(0, 160, 990, 380));
    // Presses pass through the board to whatever lies beneath it.
    group.blocksPointer = false;
    auto& panel = group.node().Add<OtherPlayersPanel>();
    panel.group = group;
    for (std::string& avatar : Assets::List("avatars")) panel.otherPlayerIcons.emplace_back(std::move(avatar));

    Image& plate = AddPanel(group, Fill());
    AddLabel(plate, TopLeft(40, 20, 600, 70), "<icon=versus> RACERS", 54, kWhite, Align::Left);
    panel.carCountText = AddLabel(plate, TopRight(40, 20, 200, 70), "", 54, palette::kGold, Align::Right);
    for (int index = 0; index < kRacerCount; ++index) panel.slots.push_back(AddSlot(plate, index));
}

}  // namespace vantorq
