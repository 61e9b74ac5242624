/*
 * Lays out the choice of boosters before a race. AddHeadStartPanel makes one tile for each entry
 * of kBoosters, and AddBooster gives each tile a Booster with references to its button, glow and
 * states. A BoosterManager on the row stands above the tiles. Adding a booster takes a new table
 * entry, as well as room in the row.
 */
#include "content/kit/Kit.h"
#include "content/panels/Tracks.h"
#include "content/panels/start/StartPanels.h"
#include "screens/start/Booster.h"
#include "screens/start/BoosterManager.h"
#include "screens/start/HeadStartPanel.h"

namespace vantorq {
namespace {

using namespace kit;

struct BoosterLook {
    BoosterType type;
    const char* name;
    const char* title;
    const char* icon;
};

constexpr BoosterLook kBoosters[] = {{BoosterType::SpeedBooster, "booster-speed", "EXTRA\nSPEED", "bolt"},
                                     {BoosterType::HeadStart, "booster-head-start", "HEAD\nSTART", "nitro"},
                                     {BoosterType::RocketStart, "booster-rocket", "ROCKET\nSALVO", "rocket"}};

/// What a booster's button leaves behind when it pops away.
Node& AddTakenMark(Node& place, const BoosterLook& look) {
    // The mark belongs to the tile's place and not to the fading group, so it keeps its size when
    // the button shrinks to nothing. Being added first, it also lies beneath the button.
    Image& well = AddWell(place, Fill(14));
    AddIcon(well, Top(0, 50, 160, 160), look.icon);
    AddLabel(well, BottomBand(50, 90, 16), "READY!", 56, palette::kGreen);
    well.node().SetActive(false);
    return well.node();
}

void AddBooster(Node& row, const BoosterLook& look) {
    // This outer node is never scaled by the pop clip, so the row keeps the gap of a booster that
    // is gone.
    Node& place = AddGroup(row, "Booster", Sized(300, 420));
    Node& taken = AddTakenMark(place, look);
    CanvasGroup& group = AddFadeGroup(place, look.title);
    Image& glow = AddBox(group, Fill(-16), palette::kGold.WithAlpha(0.8f), 56);
    glow.shape.softness = 36;
    Button& button = AddButton(group, look.name, Fill(), palette::kBlue);
    AddIcon(button, Top(0, 24, 160, 160), look.icon);
    AddLabel(button, TopBand(186, 104, 16), look.title, 46);

    // Both cards take the same foot of the button: one offers the free video, the other says that
    // there is none. With both active, the grey one would cover the offer.
    const Placement foot = BottomBand(34, 84, 22);
    Image& offer = AddCard(button, foot, palette::kPurple);
    Image& waiting = AddCard(button, foot, palette::kGrey);
    AddLabel(waiting, Fill(12), "NO VIDEO", 38);

    auto& booster = group.node().Add<Booster>();
    booster.boosterType = look.type;
    booster.disabledAlpha = 0.65f;
    booster.group = group;
    booster.button = button;
    booster.glow = glow.node();
    booster.state_isAvailable = offer.node();
    booster.state_isWatched = taken;
    booster.state_isLocked = waiting.node();
    booster.adIcon = AddIcon(offer, Left(22, 3, 64, 64), "video").node();
    booster.freeText = AddLabel(offer, Center(36, 3, 140, 60), "FREE", 46).rect();
    booster.popAnimaton = group.node().Add<Animator>();
    // The button swells to 1.1 at 0.1 s and is gone at 0.3 s; the glow is in the same group and
    // goes with it.
    booster.popAnimaton->clips = {
        {Booster::kPopDownClip, {tracks::Scale(group.node(), {{0, 1}, {0.1f, 1.1f}, {0.3f, 0}})}}};
    button.onClick.Add(booster, &Booster::OnClick);
}

}  // namespace

void AddHeadStartPanel(Node& canvas) {
    CanvasGroup& group = AddFadeGroup(canvas, "Head Start Panel");
    group.alpha = 0;
    group.node().Add<HeadStartPanel>().group = group;

    Image& backdrop = AddPanel(group, Center(0, 290, 1040, 600));
    AddLabel(backdrop, TopBand(24, 80), "PICK YOUR BOOSTERS", 62, palette::kGold);
    // Three tiles of 300 with gaps of 30 need 960 of the 1000 units. The row is a sibling of the
    // backdrop, so the backdrop can be hidden without the boosters.
    Node& row = AddRow(group, Center(0, 258, 1000, 420), 30);
    for (const BoosterLook& look : kBoosters) AddBooster(row, look);
    row.Add<BoosterManager>().bgFilter = backdrop.node();
    group.node().SetActive(false);
}

}  // namespace vantorq
