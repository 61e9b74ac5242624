/*
 * Builds hint banners and the canvas that holds a few of them ready, with a named spot for each
 * screen zone. MakeHintBanner is called directly for the ready banners and is also handed to
 * ObjectiveManager as the prefab for more. A banner's plate is inactive at first, and on being
 * enabled it takes its width from the zone in the ObjectiveArea above it. The zone therefore has
 * to be set before the plate is shown.
 */
#include "content/panels/hints/HintBanner.h"

#include "content/kit/Kit.h"
#include "content/kit/SortOrder.h"
#include "content/panels/ShownWhile.h"
#include "content/panels/Tracks.h"
#include "content/panels/hints/HintPanels.h"
#include "engine/scene/SceneBuilder.h"
#include "screens/hints/ObjectiveManager.h"

namespace vantorq {
namespace {

using namespace kit;

constexpr float kBannerHeight = 96;

/// Over the board a banner is wider, so that it covers the whole row of bars there rather than half of it.
class FitToZone : public Component {
    // Runs on enabling, so a zone changed while the plate is visible has no effect on its width
    // until the next time. Mergeboard gives 1066, Car gives 900.
    void OnEnable() override {
        const UIZone zone = node().Parent()->Get<ObjectiveArea>()->currentZone;
        const bool overBoard = zone == UIZone::Mergeboard || zone == UIZone::Mergeboard_Legacy;
        UiRect::Of(node()).SetSize({overBoard ? 1066 : 900, kBannerHeight});
    }
};

}  // namespace

Node& MakeHintBanner() {
    Node& root = Node::Create("Objective");
    UiRect::Of(root).Place(Center(0, 0, 0, 0));
    // The width of 0 is a placeholder that FitToZone replaces.
    Image& plate = AddBox(root, Sized(0, kBannerHeight), palette::kInk, 34);
    plate.node().Add<FitToZone>();
    plate.shape.border = 6;
    plate.shape.borderColor = palette::kGold;

    auto& banner = root.Add<ObjectiveArea>();
    banner.currentZone = UIZone::Top;
    banner.body = plate.node();
    banner.text = AddLabel(plate, Fill(44, 10, 44, 10), "", 56);
    banner.anim = root.Add<Animator>();
    // Some lessons run in slow motion.
    banner.anim->unscaledTime = true;
    // The first clip overshoots to 1.1 before settling at 1; the second swells to 1.05 and ends at
    // 0, which is where the first one starts.
    banner.anim->clips = {
        {ObjectiveArea::kPopUpClip, {tracks::Scale(plate.node(), {{0, 0}, {0.18f, 1.1f}, {0.3f, 1}})}},
        {ObjectiveArea::kPopDownClip, {tracks::Scale(plate.node(), {{0, 1}, {0.05f, 1.05f}, {0.18f, 0}})}}};
    plate.node().SetActive(false);
    return root;
}

void AddHintBanners(SceneBuilder& scene) {
    constexpr int kReadyBanners = 3;
    Node& root = MakeCanvas("Hint Banners", SortOrder::kHintBanner);
    // The showroom has a hint banner of its own, so these step aside while it is open.
    root.Add<ShownWhile>([] { return !IsShowroomOpen(); });
    auto& manager = root.Add<ObjectiveManager>();
    manager.color_equip = palette::kCyan;
    manager.color_merge = palette::kGold;
    manager.areaPrefab = MakeHintBanner;

    const auto addZone = [&](UIZone zone, Placement at) {
        manager.zonePositions.push_back({zone, AddGroup(root, "Zone", at)});
    };
    addZone(UIZone::Top, Top(0, 310, 0, 0));
    addZone(UIZone::Car, Top(0, 440, 0, 0));
    addZone(UIZone::Mergeboard, Bottom(0, 985, 0, 0));
    addZone(UIZone::Mergeboard_Legacy, Bottom(0, 985, 0, 0));
    addZone(UIZone::Bottom, Bottom(0, 420, 0, 0));
    for (int count = 0; count < kReadyBanners; ++count) root.Attach(MakeHintBanner());
    scene.Add(root);
}

}  // namespace vantorq
