/*
 * Builds the tags that float over cars: a rival's rank, a rival's name with its flag, and the gap
 * text for the player. Rank and name come from one canvas helper with the same size and height, so
 * their plates line up although they are separate canvases.
 */
#include "content/panels/hud/CarTags.h"

#include "content/kit/Kit.h"
#include "race/flow/RankUI.h"
#include "screens/hud/AICarUI.h"
#include "screens/hud/PlayerDragCanvas.h"

namespace vantorq {

using namespace kit;

namespace {

/// A rival's place and name stand side by side on two canvases of one size, which are shown apart from each other.
Canvas& AddTagCanvas(Node& anchor, std::string name) {
    return AddWorldCanvas(anchor, std::move(name), {}, {490, 104}, 3.3f);
}

}  // namespace

RankUI& AddRivalRank(Node& anchor) {
    Canvas& canvas = AddTagCanvas(anchor, "Rank");
    Image& plate = AddBox(canvas, Left(0, 0, 144, 104), palette::kOrange, Shape::kRound);
    plate.shape.border = 6;
    plate.shape.borderColor = palette::kInk;
    // First place is just the starting text.
    AddLabel(plate, Fill(12, 0, 12, 0), RankUI::Format(1), 96);
    return canvas.node().Add<RankUI>();
}

void AddRivalName(Node& anchor) {
    Canvas& canvas = AddTagCanvas(anchor, "Name");
    // Starts at 148, which leaves 4 after the rank plate's 144.
    Image& plate = AddBox(canvas, Fill(148, 12, 0, 12), palette::kInk.WithAlpha(0.8f), Shape::kRound);
    auto& tag = canvas.node().Add<AICarUI>();
    tag.flagImage = AddPicture(plate, Left(4, 0, 72, 72), {});
    tag.nameText = AddLabel(plate, Fill(82, 8, 20, 8), "", 50);
    // A name is shown as it is written, so markup characters in it cannot change its look.
    tag.nameText->style.richText = false;
}

Node& MakePlayerDragCanvas() {
    Node& root = Node::Create("Drag Canvas");
    Canvas& canvas = AddWorldCanvas(root, "Gap Canvas", {0.4f, 3.6f, 0}, {400, 130}, 3);
    canvas.alwaysOnTop = true;
    // The component sits on the root and the canvas is attached to that root, so moving the root
    // carries the text along.
    root.Add<PlayerDragCanvas>().text = AddLabel(canvas, Fill(), "", 110);
    return root;
}

}  // namespace vantorq
