/*
 * Lays out the choice of skills and the NOS button, and wires their presses. A row of round
 * buttons is built from the kSkills table, and the same list of SkillButtons goes to both the
 * NosCanvas and the PlayerCarSkillsManager. A press on a skill goes to its own SkillButton, one on
 * the NOS button to NosButton, and a tap on the dimmed ground closes the panel.
 */
#include "content/kit/Kit.h"
#include "content/panels/Tracks.h"
#include "content/panels/hud/RaceHud.h"
#include "screens/skills/NosButton.h"
#include "screens/skills/NosCanvas.h"
#include "screens/skills/PlayerCarSkillsManager.h"
#include "screens/skills/SkillButton.h"

namespace vantorq {
namespace {

using namespace kit;

struct SkillLook {
    SkillType type;
    const char* name;
    const char* caption;
    const char* icon;
    Color color;
    // Measured from the middle of the screen's lower edge. The steps of 250 leave 34 between
    // buttons that are 216 wide.
    float x;
};

constexpr SkillLook kSkills[] = {{SkillType::NOS, "skill-nos", "NOS", "nitro", palette::kOrange, -375},
                                 {SkillType::Shield, "skill-shield", "SHIELD", "shield", palette::kBlue, -125},
                                 {SkillType::Rocket, "skill-rocket", "ROCKET", "rocket", palette::kRed, 125},
                                 {SkillType::Flight, "skill-flight", "FLIGHT", "wing", palette::kGreen, 375}};

SkillButton& AddSkillButton(Node& root, const SkillLook& look) {
    Button& button = AddButton(root, look.name, Bottom(look.x, 420, 216, 216), look.color);
    ImageOf(button).shape.radius = Shape::kRound;
    auto& skill = button.node().Add<SkillButton>();
    skill.type = look.type;
    skill.buttonLockColor = palette::kGrey;
    skill.touchGroup = button.node().Add<CanvasGroup>();

    // The negative inset makes the ring reach 12 past the button on each side, so it frames the
    // face instead of covering it.
    Image& ring = AddBox(button, Fill(-12), palette::kGold, Shape::kRound);
    ring.shape.hollow = true;
    ring.shape.border = 8;
    skill.highlightAnim = tracks::PlayWhenShown(
        ring.node(), {"pulse", {tracks::Scale(ring.node(), {{0, 1}, {0.35f, 1.07f}, {0.7f, 1}})}, true});
    // Keeps the pulse at its own pace when the game's time is slowed or stopped.
    skill.highlightAnim->unscaledTime = true;
    skill.btnImage = AddIcon(button, Center(0, 8, 150, 150), look.icon);
    // The lock is a child of the veil, so switching the one node in lockIcon shows or hides both.
    Image& veil = AddBox(button, Fill(), palette::kInk.WithAlpha(0.55f), Shape::kRound);
    AddIcon(veil, BottomRight(0, 0, 96, 96), "lock");
    skill.lockIcon = veil.node();
    AddLabel(button, BottomBand(-62, 52), look.caption, 42);
    // The capture refers to the component itself and not to a local of this function, so it stays
    // valid for as long as the component lives.
    button.onPress.Add(skill, [&skill] { skill.OnPress(true); });
    return skill;
}

NosButton& AddNosButton(Node& root) {
    Button& button = AddButton(root, "nos", BottomRight(40, 70, 220, 220), palette::kOrange);
    ImageOf(button).shape.radius = Shape::kRound;
    auto& nos = button.node().Add<NosButton>();
    nos.button = button;
    // A faint copy lies under the icon at the same place. Only the upper one is given to
    // NosButton, so the faint shape remains when that one is changed.
    AddIcon(button, Center(0, 10, 150, 150), "nitro", palette::kInk.WithAlpha(0.35f));
    nos.btnImg = AddIcon(button, Center(0, 10, 150, 150), "nitro");
    nos.text = AddLabel(button, TopRight(-10, -14, 100, 90), "", 84);
    AddLabel(button, BottomBand(-14, 52), "NOS", 48);
    Image& badge = AddCard(button, TopRight(-14, -14, 100, 84), palette::kPurple);
    AddIcon(badge, Center(0, 3, 64, 64), "video");
    nos.adImg = badge.node();
    // The icons NosButton can swap between; their names match those in kSkills, so a skill looks
    // the same in both places.
    nos.button_nos = Icon("nitro");
    nos.button_shield = Icon("shield");
    nos.button_rocket = Icon("rocket");
    nos.button_wings = Icon("wing");
    button.onPress.Add(nos, &NosButton::OnPress);
    return nos;
}

void AddTapToSkillPanel(Node& root) {
    Image& plate = AddBox(root, BottomRight(40, 340, 700, 120), palette::kGlass, 40);
    plate.node().SetName("Tap To Skill Panel");
    AddLabel(plate, Fill(16), "TAP TO USE A <color=#ffd231>SKILL</color>", 64);
    PopInWhenShown(plate);
    plate.node().SetActive(false);
}

}  // namespace

void AddNosCanvas(Node& canvas) {
    Node& root = AddGroup(canvas, "Nos Canvas");
    auto& panel = root.Add<NosCanvas>();
    // The ground is built before the label and the buttons, so that they lie over it and its tap
    // area does not cover them.
    CanvasGroup& filters = AddFadeGroup(root, "Filters");
    AddDim(filters, palette::kDim.WithAlpha(0.55f));
    AddTapArea(filters, "close").onPress.Add(panel, [&panel] { panel.PanelSetActive(false); });
    panel.filters = filters.node();
    panel.filtersGroup = filters;
    panel.chooseText = AddLabel(root, Bottom(0, 680, 900, 110), "CHOOSE A SKILL", 88);
    panel.chooseText->node().SetActive(false);

    for (const SkillLook& look : kSkills) panel.buttons.push_back(AddSkillButton(root, look));
    panel.nosButton = AddNosButton(root);
    // This has to follow the loop, since the list is still empty before it.
    root.Add<PlayerCarSkillsManager>().buttons = panel.buttons;
    AddTapToSkillPanel(root);
}

}  // namespace vantorq
