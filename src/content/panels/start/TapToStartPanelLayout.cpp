/*
 * Builds the prompt that waits for the player to hold the screen and then enters the race through
 * TapToStartPanel. It starts inactive and with zero alpha.
 */
#include "content/kit/Kit.h"
#include "content/panels/start/StartPanels.h"
#include "screens/start/TapToStartPanel.h"

namespace vantorq {

using namespace kit;

void AddTapToStartPanel(Node& canvas) {
    CanvasGroup& group = AddFadeGroup(canvas, "Tap To Start Panel");
    group.alpha = 0;
    auto& panel = group.node().Add<TapToStartPanel>();
    panel.group = group;
    // The top band stays free for the settings button.
    AddTapArea(group, "start", Fill(0, 130, 0, 0)).onPress.Add(panel, &TapToStartPanel::EnterRace);

    panel.hand = AddIcon(group, Bottom(20, 250, 190, 190), "hand").node();
    // The two hints overlap, from 60 to 250 and from 120 to 230 above the bottom, so they are
    // meant to take turns.
    Node& plain = AddGroup(group, "Hold To Start", Bottom(0, 60, 940, 190));
    AddLabel(plain, TopBand(0, 120), "HOLD TO START", 104);
    AddLabel(plain, BottomBand(0, 60), "DRAG TO STEER, LET GO TO BRAKE", 42, palette::kGold);
    Pulse(plain, 0.03f);
    panel.holdToStartText = plain;
    panel.holdToStartText_no_boosters = AddLabel(group, Bottom(0, 120, 940, 110), "OR HOLD TO START", 84).node();
    // Called after both hints are stored in the panel, since it is not passed the texts
    // themselves.
    panel.SetText(false);
    group.node().SetActive(false);
}

}  // namespace vantorq
