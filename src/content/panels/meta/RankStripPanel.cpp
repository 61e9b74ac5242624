/*
 * Builds a low strip of places showing the player among nearby racers, driven by an
 * ActiveLeaderboardManager on the strip's group. AddPlace makes each one and the manager's slots
 * keep them, with index 0 at the right end. The player is always at index 1, second from the
 * right.
 */
#include "content/kit/Kit.h"
#include "content/panels/meta/MetaPanels.h"
#include "meta/ranking/ActiveLeaderboardManager.h"
#include "meta/ranking/ActiveLeaderboardSlot.h"

namespace vantorq {
namespace {

constexpr Vec2 kPlaceSize{176, 58};
constexpr float kMargin = 5;
constexpr size_t kPlayerPlace = 1;

/// The leader is on the right, the way the cars drive.
ActiveLeaderboardSlot& AddPlace(CanvasGroup& strip, size_t index) {
    const bool isPlayer = index == kPlayerPlace;
    // Steps leftwards from the right edge: index 0 is 5 in, the player 5 + 176 = 181 in, and index
    // 3 ends at 709 of the strip's 714.
    const Placement at = kit::Right(kMargin + kPlaceSize.x * static_cast<float>(index), 0, kPlaceSize.x, kPlaceSize.y);
    Node& place = isPlayer ? kit::AddBox(strip, at, palette::kOrange, 18).node() : kit::AddGroup(strip, "Place", at);
    const Color color = isPlayer ? kWhite : palette::kPale;

    ActiveLeaderboardSlot& slot = place.Add<ActiveLeaderboardSlot>();
    slot.IsPlayer = isPlayer;
    slot.RankText = kit::AddLabel(place, kit::TopBand(1, 30, 8), "", 28, isPlayer ? kWhite : palette::kGold);
    slot.NameText = kit::AddLabel(place, kit::BottomBand(1, 28, 6), "", 26, color);
    slot.NameText->style.richText = false;
    return slot;
}

}  // namespace

void AddRankStrip(Node& hud) {
    // One low row on the header's edge, above the tallest car and the traffic's name tags.
    const Vec2 size = kPlaceSize * Vec2(4, 1) + 2 * kMargin;
    CanvasGroup& group = kit::AddFadeGroup(hud, "Rank Strip", kit::Top(0, 248, size.x, size.y));
    kit::AddBox(group, kit::Fill(), palette::kInk, 22);
    ActiveLeaderboardManager& strip = group.node().Add<ActiveLeaderboardManager>();
    strip.group = group;
    // The loop follows the manager's slot count, while the strip's width is worked out for four
    // places, so the two have to agree.
    for (size_t i = 0; i < strip.slots.size(); ++i) strip.slots[i] = AddPlace(group, i);
}

}  // namespace vantorq
