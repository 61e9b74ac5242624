#include "content/kit/Kit.h"
#include "content/kit/SortOrder.h"
#include "content/panels/Tracks.h"
#include "content/panels/frame/FramePanels.h"
#include "frame/flow/UIManager.h"
#include "frame/store/PreferenceManager.h"

namespace vantorq {
namespace {

Node& AddLevelBadge(Node& bar) {
    Node& badge = kit::AddBox(bar, kit::TopLeft(128, 26, 84, 82), palette::kGlass, 24).node();
    badge.SetName("Level Panel");
    kit::AddLabel(badge, kit::TopBand(5, 28), "LVL", 24, palette::kGold);
    kit::AddLabel(badge, kit::BottomBand(3, 52, 6), std::to_string(PreferenceManager::GetFakeLevel()), 50);
    return badge;
}

Node& AddPostAdPanel(Node& parent) {
    Node& panel = kit::AddGroup(parent, "Post Ad Panel");
    kit::AddLabel(panel, kit::Center(0, -260, 900, 110), "HOLD TO DRIVE", 84);
    Node& hand = kit::AddIcon(panel, kit::Center(30, -480, 240, 240), "hand").node();
    auto& animator = hand.Add<Animator>();
    animator.clips = {{"tap", {tracks::Scale(hand, {{0, 1}, {0.35f, 0.8f}, {0.7f, 1}})}, true}};
    animator.unscaledTime = true;
    panel.SetActive(false);
    return panel;
}

}  // namespace

Node& MakeMainHud() {
    Node& root = kit::MakeCanvas("Main HUD", SortOrder::kMainHud);
    auto& hud = root.Add<UIManager>();
    hud.mainCanvasGroup = kit::AddFadeGroup(root, "Main HUD Group");
    Node& group = hud.mainCanvasGroup->node();

    Button& settings = kit::AddIconButton(group, "settings", kit::TopLeft(18, 14, 104, 108), "gear");
    settings.onClick.Add(hud, &UIManager::Pause);
    hud.settingsButton = settings.node();
    hud.levelPanel = AddLevelBadge(group);
    return root;
}

Node& MakeHudOverlays(UIManager& hud) {
    Node& root = kit::MakeCanvas("HUD Overlays", SortOrder::kOverRaceHud);
    hud.postAdPanel = AddPostAdPanel(root);
    hud.resetEffect = kit::AddBox(root, kit::Fill(), kWhite.WithAlpha(0));
    hud.resetEffect->node().SetActive(false);
    return root;
}

}  // namespace vantorq
