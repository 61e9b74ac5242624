#include "content/kit/Kit.h"
#include "content/panels/meta/MetaPanels.h"
#include "meta/ranking/ActiveLeaderboardManager.h"
#include "meta/ranking/ActiveLeaderboardSlot.h"

namespace vantorq {
namespace {

constexpr float kRowHeight = 35;
constexpr size_t kPlayerRow = 1;

ActiveLeaderboardSlot& AddRow(CanvasGroup& strip, size_t index) {
    const bool isPlayer = index == kPlayerRow;
    const Placement at = kit::TopBand(4 + kRowHeight * static_cast<float>(index), kRowHeight, 4);
    Node& row = isPlayer ? kit::AddBox(strip, at, palette::kOrange, 12).node() : kit::AddGroup(strip, "Row", at);
    const Color color = isPlayer ? kWhite : palette::kPale;

    ActiveLeaderboardSlot& slot = row.Add<ActiveLeaderboardSlot>();
    slot.IsPlayer = isPlayer;
    slot.RankText = kit::AddLabel(row, kit::Left(10, 0, 100, kRowHeight), "", 28, color, Align::Left);
    slot.NameText = kit::AddLabel(row, kit::Fill(118, 0, 8, 0), "", 28, color, Align::Left);
    slot.NameText->style.richText = false;
    return slot;
}

}  // namespace

void AddRankStrip(Node& hud) {
    CanvasGroup& group = kit::AddFadeGroup(hud, "Rank Strip", kit::TopRight(172, 262, 324, 4 * kRowHeight + 8));
    kit::AddBox(group, kit::Fill(), palette::kInk.WithAlpha(0.92f), 16);
    ActiveLeaderboardManager& strip = group.node().Add<ActiveLeaderboardManager>();
    strip.group = group;
    for (size_t i = 0; i < strip.slots.size(); ++i) strip.slots[i] = AddRow(group, i);
}

}  // namespace vantorq
