/*
 * Builds the FeverMode and its two tanks, one for the income booster on the merge screen and one
 * for nitro in the race. AddTank makes each on its own canvas and returns a FeverBar of
 * references, which FeverMode keeps. The first tank also gets BesideExperience, which moves it
 * aside for the experience bar; the nitro tank starts hidden.
 */
#include "content/kit/Kit.h"
#include "content/kit/SortOrder.h"
#include "content/panels/merge/MergePanels.h"
#include "merge/fever/FeverMode.h"
#include "meta/experience/PlayerExpManager.h"

namespace vantorq {
namespace {

/// The tank shares its row with the experience bar, and has the middle of it while that is hidden.
class BesideExperience : public Component {
    static constexpr float kAside = -112;

    // Only x is set; the height given by the layout is kept. Without a PlayerExpManager the row
    // counts as free, and the tank stands in the middle.
    void LateUpdate() override {
        const PlayerExpManager* experience = PlayerExpManager::instance;
        const bool shared = experience && experience->carLevelCanvas->IsActiveInHierarchy();
        UiRect& rect = UiRect::Of(node());
        rect.SetAnchoredPosition({shared ? kAside : 0, rect.AnchoredPosition().y});
    }
};

FeverBar AddTank(Node& root, std::string name, int sortOrder, Placement at, Color color, std::string caption) {
    Node& canvas = kit::MakeCanvas(std::move(name), sortOrder);
    root.Attach(canvas);
    FeverBar bar;
    bar.canvas = canvas.Get<Canvas>();
    bar.group = canvas.Get<CanvasGroup>();
    bar.body = kit::AddGroup(canvas, "Tank", at);

    Node& body = *bar.body;
    // White at zero alpha: the glow takes up its place, 22 past the tank on each side, but is
    // unseen until its alpha is raised.
    bar.glow = kit::AddBox(body, kit::Fill(-22), kWhite.WithAlpha(0), Shape::kRound);
    bar.glow->shape.softness = 18;
    bar.frame = kit::AddBox(body, kit::Fill(), kWhite, Shape::kRound);
    bar.frame->shape.border = 4;
    bar.frame->shape.borderColor = palette::kInk;
    bar.fill = kit::AddBar(body, kit::Fill(8), color);
    // A child of the fill and not of the body, so that the highlight is laid out within the fill.
    bar.highlightFill = kit::AddBox(*bar.fill, kit::Fill(), kWhite.WithAlpha(0), Shape::kRound);
    // The wide left inset clears the icon, which spans from -34 to 50.
    kit::AddLabel(body, kit::Fill(60, 10, 30, 10), std::move(caption), 30);
    return bar;
}

Node& AddTankIcon(const FeverBar& bar, std::string_view icon) {
    return kit::AddIcon(*bar.body, kit::Left(-34, 6, 84, 84), icon).node();
}

}  // namespace

Node& MakeFever() {
    Node& root = Node::Create("Fever");
    auto& fever = root.Add<FeverMode>();
    fever.barHighlightColor = Rgb(0xfff6c8, 0.9f);
    fever.gradient = {{0, palette::kRed}, {0.5f, Rgb(0xff7a1f)}, {1, Rgb(0xffa500)}};
    fever.feverFrameGradient = {{0, palette::kRed}, {0.5f, palette::kGold}, {1, kWhite}};

    fever.bar = AddTank(root, "Fever Canvas", SortOrder::kFeverBar, kit::Bottom(0, 954, 736, 54), palette::kOrange,
                        "INCOME BOOSTER");
    fever.bar.body->Add<BesideExperience>();
    // Both icons stand at the same place, so they are meant to be shown one at a time.
    fever.icon_def = AddTankIcon(fever.bar, "bolt");
    fever.icon_fire = AddTankIcon(fever.bar, "flame");

    fever.raceBar =
        AddTank(root, "Nitro Canvas", SortOrder::kRaceHud, kit::Bottom(0, 94, 460, 60), palette::kOrange, "NITRO");
    AddTankIcon(fever.raceBar, "nitro");
    // The tank is hidden twice over, so showing it takes both an active canvas and a raised alpha.
    fever.raceBar.group->alpha = 0;
    fever.raceBar.canvas->node().SetActive(false);
    return root;
}

}  // namespace vantorq
