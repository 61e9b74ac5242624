/*
 * Makes the nodes that hold other pieces. Most come from AddGroup, which adds a child and gives it
 * a rectangle; rows and columns are grids with a special column count, and a scroll list is a
 * masked group around such a grid. MakeCanvas and AddWorldCanvas start from a loose node instead,
 * the first to make a root and the second to finish the set-up before attaching.
 */
#include "content/kit/Kit.h"
#include "engine/ui/Mask.h"

namespace vantorq::kit {
namespace {

void MakeOverlay(Node& node, int sortOrder) {
    Canvas& canvas = node.Add<Canvas>();
    canvas.SetSortOrder(sortOrder);
    canvas.Fit();
    node.Add<CanvasGroup>();
}

}  // namespace

Node& MakeCanvas(std::string name, int sortOrder) {
    Node& root = Node::Create(std::move(name));
    MakeOverlay(root, sortOrder);
    return root;
}

Node& AddCanvas(Parent parent, std::string name, int sortOrder) {
    Node& node = AddGroup(parent, std::move(name));
    MakeOverlay(node, sortOrder);
    return node;
}

Canvas& AddWorldCanvas(Parent parent, std::string name, Vec3 localPosition, Vec2 size, float worldWidth) {
    // Inactive until it knows its mode, or it would wake as an overlay.
    Node& node = Node::Create(std::move(name));
    node.SetLayer(parent->GetLayer());
    Canvas& canvas = node.Add<Canvas>();
    canvas.mode = Canvas::Mode::World;
    canvas.facesCamera = true;
    UiRect::Of(node).Place(Sized(size.x, size.y));
    node.SetLocalPosition(localPosition);
    // Turns canvas units into world units: 400 units shown 2 wide give a scale of 0.005. The width
    // in `size` must not be zero.
    node.SetScale(worldWidth / size.x);
    parent->Attach(node);
    return canvas;
}

Node& AddGroup(Parent parent, std::string name, Placement at) {
    Node& node = parent->AddChild(std::move(name));
    UiRect::Of(node).Place(at);
    return node;
}

CanvasGroup& AddFadeGroup(Parent parent, std::string name, Placement at) {
    return AddGroup(parent, std::move(name), at).Add<CanvasGroup>();
}

Node& AddRow(Parent parent, Placement at, float spacing) {
    return AddGrid(parent, at, Layout::kRow, spacing);
}

Node& AddColumn(Parent parent, Placement at, float spacing) {
    return AddGrid(parent, at, Layout::kColumn, spacing);
}

Node& AddGrid(Parent parent, Placement at, int columns, float spacing) {
    Layout& layout = AddGroup(parent, "Layout", at).Add<Layout>();
    layout.columns = columns;
    layout.spacing = Vec2(spacing);
    return layout.node();
}

ScrollView& AddScrollList(Parent parent, Placement at, float spacing, int columns) {
    ScrollView& view = AddGroup(parent, "Scroll View", at).Add<ScrollView>();
    view.node().Add<Mask>();
    // Only Layout::kRow scrolls sideways; one column or several scroll up and down.
    view.horizontal = columns == Layout::kRow;
    view.vertical = !view.horizontal;

    // Either strip is pinned to the edge where the list begins and stretched across the other
    // axis. The pivot lies on that same edge, so the content grows away from it as items are
    // added.
    const Placement alongLeft{.anchorMax = {0, 1}, .pivot = {0, 0.5f}};
    const Placement alongTop{.anchorMin = {0, 1}, .pivot = {0.5f, 1}};
    Layout& layout = *AddGrid(view, view.horizontal ? alongLeft : alongTop, columns, spacing).Get<Layout>();
    layout.padding = Vec2(spacing);
    // Fits only along the scrolling axis; across it the stretched anchors set the size.
    layout.fitsWidth = view.horizontal;
    layout.fitsHeight = view.vertical;
    view.content = UiRect::Of(layout);
    return view;
}

Modal AddModal(Parent parent, std::string title, Vec2 size, bool closable) {
    Node& root = AddGroup(parent, "Modal");
    AddDim(root);
    Node& body = AddPanel(root, Sized(size.x, size.y)).node();
    PopInWhenShown(body);
    // Leaves 110 units at each side up to a width of 680: a panel of 860 gets a plate of 640, one
    // of 1000 gets 680. The gap of -50 lifts the plate above the panel's edge, so 86 of its 136
    // units lie inside.
    Label& heading = AddTitle(body, Top(0, -50, std::min(size.x - 220, 680.f), 136), std::move(title));
    return {root, body, heading, closable ? &AddCloseButton(body, TopRight(-26, -30, 112, 116)) : nullptr};
}

}  // namespace vantorq::kit
