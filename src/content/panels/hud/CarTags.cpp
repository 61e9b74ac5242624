#include "content/panels/hud/CarTags.h"

#include "content/kit/Kit.h"
#include "screens/hud/AICarUI.h"
#include "screens/hud/PlayerDragCanvas.h"

namespace vantorq {

using namespace kit;

Node& MakeCarTag(bool traffic) {
    Node& root = Node::Create("Car Tag");
    Canvas& canvas = AddWorldCanvas(root, "Name Canvas", {0, 2.6f, 0}, {400, 90}, 4);
    Image& plate = AddBox(canvas, Fill(), palette::kGlass, Shape::kRound);
    auto& tag = root.Add<AICarUI>();
    tag.IsTrafficCar = traffic;
    tag.flagImage = AddPicture(plate, Left(16, 0, 76, 76), {});
    tag.nameText = AddLabel(plate, Fill(100, 8, 24, 8), "", 54);
    tag.nameText->style.richText = false;
    return root;
}

Node& MakePlayerDragCanvas() {
    Node& root = Node::Create("Drag Canvas");
    Canvas& canvas = AddWorldCanvas(root, "Gap Canvas", {0.4f, 3.6f, 0}, {400, 130}, 3);
    canvas.alwaysOnTop = true;
    root.Add<PlayerDragCanvas>().text = AddLabel(canvas, Fill(), "", 110);
    return root;
}

}  // namespace vantorq
