/*
 * Builds the page where the player chooses between a regular race and a drift race, together with
 * a warning about a slow car. AddLevelSelectionPanel makes a canvas with a LevelSelectionPanel,
 * adds two mode cards and the warning, stores them in the panel and then hands the root to the
 * scene. A LevelSelectionButton on each card receives the presses and holds the parts for
 * highlight, rewards and lock. The canvas starts disabled, and page and warning start inactive.
 */
#include "content/kit/Kit.h"
#include "content/kit/SortOrder.h"
#include "content/panels/Ornaments.h"
#include "content/panels/Tracks.h"
#include "content/panels/start/StartPanels.h"
#include "engine/scene/SceneBuilder.h"
#include "frame/widgets/ColorGroup.h"
#include "screens/start/LevelSelectionButton.h"
#include "screens/start/LevelSelectionPanel.h"

namespace vantorq {
namespace {

using namespace kit;

struct ModeLook {
    RaceMode mode;
    const char* name;
    const char* title;
    const char* hint;
    const char* icon;
    Color color;
    // Height of the card's centre on the page. At 230 and -270 the cards, 430 high, stand 70
    // apart, and their glows of 22 on either side still leave 26.
    float y;
};

constexpr ModeLook kRegular{
    RaceMode::Regular, "race-regular", "RACE", "Beat three rivals to the line", "flag", palette::kOrange, 230};
constexpr ModeLook kDrift{RaceMode::Drift, "race-drift",   "DRIFT", "Slide sideways to score",
                          "drift",         palette::kPink, -270};

LevelSelectionButton& AddModeButton(Node& parent, const ModeLook& look) {
    Node& card = AddGroup(parent, look.title, Center(0, look.y, 900, 430));
    Image& glow = AddBox(card, Fill(-22), palette::kGold.WithAlpha(0.7f), 70);
    glow.shape.softness = 50;
    Button& button = AddButton(card, look.name, Fill(), look.color);
    // The locked look comes from the veil and the colour group below, so the button's own greying
    // is turned off.
    button.greysOut = false;
    auto& mode = button.node().Add<LevelSelectionButton>();
    mode.raceMode = look.mode;
    mode.button = button;
    mode.highlightObj = glow.node();
    button.onClick.Add(mode, &LevelSelectionButton::OnClick);

    AddBox(button, Left(40, 10, 290, 290), kWhite.WithAlpha(0.25f), Shape::kRound);
    Image& icon = AddIcon(button, Left(65, 10, 240, 240), look.icon);
    Label& title = AddLabel(button, TopLeft(360, 45, 500, 120), look.title, 116, kWhite, Align::Left);
    AddLabel(button, TopLeft(360, 168, 500, 56), look.hint, 36, kWhite, Align::Left);

    Node& rewards = AddGroup(button, "Rewards", BottomLeft(370, 75, 490, 80));
    mode.rewardsParent = rewards;
    mode.reward_money = AddPill(rewards, Left(0, 0, 290, 80), "coin", "");
    mode.reward_gem = AddPill(rewards, Right(0, 0, 175, 80), "gem", "");

    // A veil over the face, under all that is written on it.
    Image& veil = AddBox(button, Fill(), palette::kInk.WithAlpha(0.6f), ImageOf(button).shape.radius);
    // The veil is moved to the front of the child list so that it is drawn first, over the
    // button's face but under the icon and texts. Without this it would dim them as well.
    veil.node().SetSiblingIndex(0);
    mode.lockParent = veil.node();
    // The lock pill starts at the same corner as the rewards and so stands in for them. As the
    // veil's child it appears and vanishes with it.
    mode.lockText = AddPill(veil, BottomLeft(370, 75, 300, 80), "lock", "LOCKED");
    mode.colorGroup = button.node().Add<ColorGroup>();
    mode.colorGroup->gfx = {icon, title};
    mode.lockedColor = palette::kGrey;
    return mode;
}

CanvasGroup& AddWarning(Node& root, LevelSelectionPanel& panel) {
    // Hung on the root and not on the page, and added after the page, so it covers the whole
    // choice.
    CanvasGroup& warning = AddFadeGroup(root, "Warning");
    AddBackdrop(warning);
    const Modal modal = AddModal(warning, "TOUGH RACE", {860, 600});
    AddParagraph(modal.body, Center(0, 50, 720, 200),
                 "Your car is slower than its rivals. Merge and fit better parts to even the odds.");
    AddButton(modal.body, "race-anyway", Bottom(0, 60, 560, 150), palette::kOrange, "RACE ANYWAY")
        .onClick.Add(panel, &LevelSelectionPanel::SetForcePanel);
    // Closing merely hides the warning, whereas the button above goes on through SetForcePanel.
    modal.close->onClick.Add(panel, [&panel] { panel.SetWarningPanel(false); });
    warning.node().SetActive(false);
    return warning;
}

}  // namespace

void AddLevelSelectionPanel(SceneBuilder& scene) {
    Node& root = MakeCanvas("Level Selection Panel", SortOrder::kRaceModeChoice);
    root.Get<Canvas>()->SetEnabled(false);
    auto& panel = root.Add<LevelSelectionPanel>();

    Node& page = AddGroup(root, "Race Modes");
    AddBackdrop(page);
    AddChequeredBands(page);
    AddIcon(page, Center(0, 730, 190, 190), "trophy");
    // The label's parent is the plate behind it, so the opening clip scales plate and text
    // together.
    Node& title = *AddTitle(page, Center(0, 580, 800, 140), "CHOOSE YOUR RACE", palette::kBlue).node().Parent();
    panel.levelRaceButton = AddModeButton(page, kRegular);
    panel.levelDriftButton = AddModeButton(page, kDrift);
    AddIconButton(page, "close", Center(0, -660, 150, 150), "close", palette::kRed)
        .onClick.Add(panel, &LevelSelectionPanel::OnModeSelected);
    page.SetActive(false);
    panel.levelPathPanel = page;
    panel.warningPanel = AddWarning(root, panel);

    panel.panelAnim = root.Add<Animator>();
    // The clip scales the cards, which are the parents of the buttons, so that the glows move
    // along. Title, race and drift settle at 0.25, 0.26 and 0.32 s, one after the other. It needs
    // both buttons, so it comes after them.
    panel.panelAnim->clips = {
        {LevelSelectionPanel::kOpenClip,
         {tracks::Scale(title, {{0, 0.4f}, {0.15f, 1.08f}, {0.25f, 1}}),
          tracks::Scale(*panel.levelRaceButton->node().Parent(), {{0, 0.7f}, {0.16f, 1.04f}, {0.26f, 1}}),
          tracks::Scale(*panel.levelDriftButton->node().Parent(), {{0, 0.5f}, {0.22f, 1.04f}, {0.32f, 1}})}}};
    scene.Add(root);
}

}  // namespace vantorq
