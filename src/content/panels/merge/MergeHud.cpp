#include "content/kit/Kit.h"
#include "content/panels/merge/MergePanels.h"
#include "merge/hud/MergeUI.h"

namespace vantorq {

Node& MakeMergeHud() {
    constexpr int kSortOrder = 10;
    Node& root = Node::Create("Merge HUD");
    auto& hud = root.Add<MergeUI>();
    hud.canvas = root.Attach(kit::MakeCanvas("Merge HUD Canvas", kSortOrder));
    hud.canvasGroup = hud.canvas->Get<CanvasGroup>();
    hud.mergeCanvas = kit::AddGroup(*hud.canvas, "Merge Controls");
    AddBuyBar(*hud.mergeCanvas, hud);
    AddRaceButton(*hud.mergeCanvas, hud);
    return root;
}

}  // namespace vantorq
