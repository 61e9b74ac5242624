#include "content/kit/Kit.h"
#include "content/kit/SortOrder.h"
#include "content/panels/merge/MergePanels.h"
#include "merge/hud/MergeUI.h"
#include "meta/map/LevelMap.h"

namespace vantorq {
namespace {

/// The header is drawn up by the height of the level map for as long as the first lesson hides that.
class HeaderSlide : public Component {
    static constexpr float kMapHeight = 126, kUnitsPerSecond = 900;

    void Awake() override { lowered_ = UiRect::Of(node()).AnchoredPosition().y; }
    void LateUpdate() override {
        const bool mapShown = LevelMap::instance && LevelMap::instance->node().IsActiveInHierarchy();
        UiRect& rect = UiRect::Of(node());
        const float goal = lowered_ + (mapShown ? 0 : kMapHeight);
        const float y = rect.AnchoredPosition().y;
        rect.SetAnchoredPosition({0, mapShown ? MoveTowards(y, goal, kUnitsPerSecond * Time::UnscaledDelta()) : goal});
    }

    float lowered_ = 0;
};

/// A calm ground for the counters and the level map, in the dashboard's colours.
void AddHeader(Node& canvas) {
    // It reaches past the top and the sides, so that only its lower corners are seen.
    Image& plate = kit::AddBox(canvas, kit::TopBand(-70, 330, -8), kWhite, 64);
    plate.shape.top = Rgb(0x1a2464);
    plate.shape.bottom = Rgb(0x3f66d8);
    plate.node().Add<HeaderSlide>();
    Image& edge = kit::AddBox(plate, kit::Fill(-2), palette::kInk, 66);
    edge.shape.hollow = true;
    edge.shape.border = 7;
}

/// The buy button's level and the price of the kind of part that is selected, on the right, where the new-car plate
/// stands on the left.
void AddBuyLevel(Node& canvas, MergeUI& hud) {
    constexpr float kSide = 124, kTop = 666, kHeight = 108;
    Image& plate = kit::AddBox(canvas, kit::TopRight(85 - kSide / 2, kTop, kSide, kHeight), palette::kGlass, 30);
    plate.node().SetName("Buy Level");
    kit::AddLabel(plate, kit::TopBand(6, 26, 8), "BUY LV", 24, palette::kPale);
    // The board's buying level begins at 1, and its label is only written when it rises.
    hud.modLevelText = kit::AddLabel(plate, kit::Center(0, -2, 100, 44), "1", 44);
    hud.cost_mod = kit::AddLabel(plate, kit::BottomBand(6, 34, 8), "", 32, palette::kGreen);
}

}  // namespace

Node& MakeMergeHud() {
    Node& root = Node::Create("Merge HUD");
    auto& hud = root.Add<MergeUI>();
    hud.canvas = root.Attach(kit::MakeCanvas("Merge HUD Canvas", SortOrder::kMergeHud));
    hud.canvasGroup = hud.canvas->Get<CanvasGroup>();
    hud.mergeCanvas = kit::AddGroup(*hud.canvas, "Merge Controls");
    AddHeader(*hud.mergeCanvas);
    AddBuyBar(*hud.mergeCanvas, hud);
    AddRaceButton(*hud.mergeCanvas, hud);
    AddBuyLevel(*hud.mergeCanvas, hud);
    return root;
}

}  // namespace vantorq
