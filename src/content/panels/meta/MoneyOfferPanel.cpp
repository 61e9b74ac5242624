/*
 * Builds the money offer at the HUD's top right: a video button with an amount label, and a bar
 * for the time left. The offer component sits on the surrounding group, so the button and the bar
 * can be hidden without switching it off. Both start hidden.
 */
#include "content/kit/Kit.h"
#include "content/kit/VideoBadge.h"
#include "content/panels/meta/MetaPanels.h"
#include "meta/offers/SoftCurrencyRV_Custom.h"

namespace vantorq {

void AddMoneyOffer(Node& hud) {
    CanvasGroup& group = kit::AddFadeGroup(hud, "Money Offer", kit::TopRight(14, 470, 146, 190));
    SoftCurrencyRV_Custom& offer = group.node().Add<SoftCurrencyRV_Custom>();
    offer.group = group;
    offer.gradient = {{0, palette::kGreen}, {0.6f, palette::kGold}, {1, palette::kRed}};

    Button& button = kit::AddButton(group, "money-video", kit::TopBand(0, 164), palette::kPurple);
    kit::PopInWhenShown(button);
    kit::AddIcon(button, kit::Top(6, -18, 84, 84), "cash");
    offer.currenyText =
        kit::AddLabel(kit::AddBox(button, kit::BottomBand(22, 80, 12), palette::kInk, 18), kit::Fill(4), "", 34);
    offer.adStatus = kit::AddVideoBadge(button, kit::TopLeft(-18, -14, 58, 58));
    button.onClick.Add(offer, &SoftCurrencyRV_Custom::OnClick);
    button.node().SetActive(false);
    offer.rvButton = button;

    offer.rvDurationBar = kit::AddBar(group, kit::BottomBand(0, 24, 6));
    // The whole bar is the fill's parent, so that parent is the node to hide.
    offer.durationBarParent = offer.rvDurationBar->node().Parent();
    offer.durationBarParent->SetActive(false);
}

}  // namespace vantorq
