/*
 * Prepares the tutorial's highlights: a dimming filter with a gold frame for each focus area.
 * AddFocusHighlights creates the filter first, because AddMask hangs the frames on it and
 * registers them with the FocusManager. Frames round buttons follow their targets through
 * Surround; the other two get their sizes here.
 */
#include "content/kit/Kit.h"
#include "content/kit/SortOrder.h"
#include "content/panels/tutorial/FocusFilter.h"
#include "content/panels/tutorial/TutorialPanels.h"
#include "engine/scene/SceneBuilder.h"
#include "screens/tutorial/FocusManager.h"

namespace vantorq {
namespace {

using namespace kit;

/// Keeps its rectangle round a piece of UI on another canvas.
class Surround : public Component {
public:
    Ref<Node> target;

private:
    void OnEnable() override { Fit(); }
    // Fitting again each frame keeps the frame on a target that moves, such as a skill in the
    // scrolling list.
    void LateUpdate() override { Fit(); }

    void Fit() {
        constexpr float kMargin = 16;
        const Rect pixels = UiRect::Of(*target).ScreenRect();
        // Pixels are turned into canvas units before the margin is added: 300 pixels at a scale of
        // 1.5 give 200 + 32 = 232.
        UiRect::Of(node()).SetSize(pixels.Size() / Canvas::ScaleFactor() + 2 * kMargin);
        node().SetPosition({pixels.Center(), 0});
    }
};

Node& AddMask(FocusManager& manager, FocusAreaName name, Placement at) {
    // As a child of the filter, an active frame also makes the filter leave a hole there. Both use
    // the same corner radius, so outline and hole match.
    Image& frame = AddBox(*manager.mainFilter, at, palette::kGold, FocusFilter::kCornerRadius);
    frame.shape.hollow = true;
    frame.shape.border = 7;
    frame.node().SetActive(false);
    manager.areas.push_back({name, frame.node()});
    return frame.node();
}

}  // namespace

void AddFocusHighlights(SceneBuilder& scene) {
    // The strings must equal the names given to the buttons where they are built, for instance
    // "skill-wheel" and "skills-exit" in the skill tree.
    static constexpr std::pair<FocusAreaName, const char*> kSurrounded[] = {
        {FocusAreaName::Button_Wheel, "buy"},
        {FocusAreaName::Button_Race, "race"},
        {FocusAreaName::UnequipWheel, "skill-wheel"},
        {FocusAreaName::SkillsExitButton, "skills-exit"}};

    Node& root = MakeCanvas("Focus Highlights", SortOrder::kFocusHighlight);
    auto& manager = root.Add<FocusManager>();
    manager.mainFilter = AddGroup(root, "Focus Filter");
    manager.mainFilter->Add<FocusFilter>().color = palette::kDim.WithAlpha(0.6f);
    manager.mainFilter->SetActive(false);

    for (const auto& [area, target] : kSurrounded)
        scene.Link(AddMask(manager, area, Sized(0, 0)).Add<Surround>().target, target);
    AddMask(manager, FocusAreaName::Mergeboard, Bottom(0, 228, 1030, 724));
    AddMask(manager, FocusAreaName::CarSlot, Sized(200, 180));
    scene.Add(root);
}

}  // namespace vantorq
