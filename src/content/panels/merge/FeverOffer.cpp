/*
 * Builds the fever offer, a modal with a video button for the boost and a plain one to continue.
 * Both presses go to the FeverRV, which also holds the texts, left empty here, and the groups for
 * fading.
 */
#include "content/kit/Kit.h"
#include "content/kit/SortOrder.h"
#include "content/kit/VideoBadge.h"
#include "content/panels/merge/MergePanels.h"
#include "frame/ads/AdStatus.h"
#include "merge/fever/FeverRV.h"

namespace vantorq {

Node& MakeFeverOffer() {
    Node& root = kit::MakeCanvas("Fever Offer", SortOrder::kOffer);
    const kit::Modal modal = kit::AddModal(root, "FEVER!", {820, 1000}, false);
    // Only the modal is hidden. The FeverRV sits on the canvas above it, which stays active and
    // can bring the panel back.
    modal.root.SetActive(false);

    auto& offer = root.Add<FeverRV>();
    offer.panel = modal.root;
    offer.panelCG = modal.root.Add<CanvasGroup>();
    offer.panelCG->alpha = 0;

    kit::AddRays(modal.body, kit::Top(0, 50, 400, 400));
    kit::Pulse(kit::AddIcon(modal.body, kit::Top(0, 130, 240, 240), "flame"));
    offer.profitText = kit::AddLabel(modal.body, kit::TopBand(395, 170, 50), "", 60);
    offer.rvText = kit::AddLabel(modal.body, kit::TopBand(590, 70, 44), "", 48);

    Button& watch = kit::AddButton(modal.body, "fever-boost", kit::Bottom(0, 160, 540, 150), palette::kPurple);
    watch.onClick.Add(offer, &FeverRV::OnClickRV);
    kit::AddLabel(watch, kit::Fill(150, 10, 40, 22), "BOOST", 66);
    offer.button_rv = watch;
    // A group of its own lets the button fade apart from the panel.
    offer.buttonCG = watch.node().Add<CanvasGroup>();
    offer.status = kit::AddVideoBadge(watch, kit::Left(56, 6, 96, 96));

    offer.button_continue = kit::AddTextButton(modal.body, "continue", kit::Bottom(0, 40, 420, 100), "CONTINUE");
    offer.button_continue->onClick.Add(offer, &FeverRV::OnClickContinue);
    return root;
}

}  // namespace vantorq
