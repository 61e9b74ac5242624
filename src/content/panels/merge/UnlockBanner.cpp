/*
 * Builds the unlock banner, hidden at first, and hands its pieces to an UnlockModManager on the
 * canvas root. The part pictures share one spot over the rays, so showing two at once would
 * overlap them. The button closes the banner through SetCanvas(false).
 */
#include "content/kit/Kit.h"
#include "content/kit/SortOrder.h"
#include "content/panels/merge/MergePanels.h"
#include "merge/hud/UnlockModManager.h"

namespace vantorq {

Node& MakeUnlockBanner() {
    Node& root = kit::MakeCanvas("Unlock Banner", SortOrder::kOffer);
    auto& unlock = root.Add<UnlockModManager>();
    CanvasGroup& banner = kit::AddFadeGroup(root, "Unlock Panel");
    banner.alpha = 0;
    // Only the panel is switched off here. The manager sits on the root above it, so hiding the
    // banner does not deactivate the manager as well.
    banner.node().SetActive(false);
    unlock.banner = banner.node();

    kit::AddDim(banner, palette::kDim.WithAlpha(0.92f));
    unlock.fx = kit::AddIcon(banner, kit::Center(0, 160, 1000, 1000), "rays", palette::kGold).node();
    const auto addPicture = [&](std::string_view icon) -> Node& {
        Image& picture = kit::AddIcon(banner, kit::Center(0, 160, 500, 500), icon);
        kit::PopInWhenShown(picture);
        return picture.node();
    };
    unlock.exhaust = addPicture("exhaust");
    unlock.engine = addPicture("engine");
    unlock.spoiler = addPicture("spoiler");
    unlock.drift = addPicture("drift");
    unlock.text = kit::AddLabel(banner, kit::Center(0, -330, 980, 120), "", 88);
    kit::AddButton(banner, "close", kit::Center(0, -540, 480, 150), palette::kGreen, "GREAT!")
        .onClick.Add(unlock, [&unlock] { unlock.SetCanvas(false); });
    return root;
}

}  // namespace vantorq
