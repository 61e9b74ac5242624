#include "content/kit/Kit.h"
#include "content/panels/frame/FramePanels.h"
#include "frame/ads/ADManager.h"

namespace vantorq {

Node& MakeFakeAdPanel(ADManager& ads) {
    constexpr int kSortOrder = 95;
    Node& root = kit::MakeCanvas("Fake Ad Panel", kSortOrder);
    const kit::Modal modal = kit::AddModal(root, "FAKE AD", {860, 620}, false);
    kit::AddIcon(modal.body, kit::Top(0, 120, 240, 240), "video");
    kit::AddButton(modal.body, "ad-watched", kit::BottomLeft(50, 60, 365, 150), palette::kGreen, "WATCHED")
        .onClick.Add(ads, [&ads] { ads.OnClickFakeAd(true); });
    kit::AddButton(modal.body, "ad-skipped", kit::BottomRight(50, 60, 365, 150), palette::kRed, "SKIPPED")
        .onClick.Add(ads, [&ads] { ads.OnClickFakeAd(false); });
    return root;
}

}  // namespace vantorq
