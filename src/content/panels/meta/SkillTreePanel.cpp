/*
 * Builds the full-screen skill tree out of UI nodes and wires it to a SkillManager. MakeSkillTree
 * makes the canvas first, then a scrolling list with one Skill for each table row, then the header
 * and footer that overlap the list, and returns the root to its caller. The helpers store the
 * parts they make in the Skill or the SkillManager, so those components can reach them later, and
 * bind the buttons to their methods. The canvas starts disabled.
 */
#include <ranges>

#include "content/kit/Kit.h"
#include "content/kit/SortOrder.h"
#include "content/kit/VideoBadge.h"
#include "content/panels/meta/MetaPanels.h"
#include "content/templates/meta/MetaTables.h"
#include "engine/core/EnumNames.h"
#include "frame/widgets/ColorGroup.h"
#include "meta/skills/SkillManager.h"

namespace vantorq {
namespace {

constexpr Vec2 kNodeSize{960, 230};
constexpr float kNodeGap = 26;
constexpr float kBadgeSize = 230;

/// "skill-shield", or "skill-wheel" for Unequippable_Wheel.
std::string ButtonName(SkillType type) {
    // A name without an underscore stays whole, because npos + 1 wraps round to 0 and nothing is
    // erased. The tutorial's focus highlights link to "skill-wheel", so a change of this scheme
    // must be made there too.
    std::string word(EnumName(type));
    word.erase(0, word.find('_') + 1);
    for (char& letter : word) letter = static_cast<char>(std::tolower(letter));
    return "skill-" + word;
}

void AddBadge(Skill& skill, Node& badge) {
    skill.objGlow = kit::AddRays(badge, kit::Fill(-70)).node();
    skill.baseImg = kit::AddPicture(badge, kit::Fill(), {});
    // The icon has neither a picture nor a size yet, so it stays invisible until both are set.
    skill.iconImg = kit::AddPicture(badge, kit::Sized(0, 0), {});
    skill.objModify = kit::AddIcon(badge, kit::TopRight(8, 10, 72, 72), "wrench").node();
    skill.objLock = kit::AddIcon(badge, kit::TopLeft(4, 8, 76, 76), "lock").node();
    skill.amountText = kit::AddLabel(badge, kit::BottomBand(8, 56), "", 48);
}

void AddPlate(Skill& skill, Node& button) {
    // Of the node's 960 units the plate takes the right 700, which leaves a gap of 30 beside the
    // 230-wide badge.
    skill.descImg = kit::AddPicture(button, kit::Right(0, 0, 700, 175), {});
    skill.descText = kit::AddLabel(*skill.descImg, kit::Fill(36, 24, 110, 30), "", 50, kWhite, Align::Left);

    // The cost has a fade group of its own, so it can fade while the plate stays.
    skill.costGroup = kit::AddFadeGroup(*skill.descImg, "Cost", kit::BottomRight(24, -34, 180, 72));
    skill.costText = kit::AddPill(*skill.costGroup, kit::Fill(), "skill", "");
    kit::ImageOf(*skill.costGroup).color = palette::kInk;
}

void AddNode(Node& chain, const MetaTables::SkillRow& row) {
    Skill& skill = kit::AddGroup(chain, "Skill", kit::Sized(kNodeSize.x, kNodeSize.y)).Add<Skill>();
    skill.type = row.look.type;
    skill.cost = row.cost;
    skill.amount = row.amount;

    const float step = kNodeSize.y + kNodeGap;
    // Half a step off centre and one step (230 + 26 = 256) long, the line runs from this badge's
    // middle to its neighbour's. It is added before the badge and so lies under it.
    Image& line = kit::AddBox(skill, kit::Left(kBadgeSize / 2 - 17, -step / 2, 34, step), palette::kPale);
    line.shape.border = 6;
    line.shape.borderColor = palette::kInk;
    skill.objLine = line.node();

    Button& button = kit::MakePressable(kit::AddGroup(skill, ""), ButtonName(skill.type));
    button.onClick.Add(skill, &Skill::OnPress);
    AddBadge(skill, kit::AddGroup(button, "Badge", kit::Left(0, 0, kBadgeSize, kBadgeSize)));
    AddPlate(skill, button.node());

    skill.mainGroup = skill.node().Add<ColorGroup>();
    // These are coloured as one. The pointers must be filled by AddBadge and AddPlate first; the
    // line, glow, lock, wrench and cost keep their own colours.
    skill.mainGroup->gfx = {skill.baseImg, skill.iconImg, skill.descImg, skill.descText, skill.amountText};
}

void AddFooter(SkillManager& tree) {
    Image& footer = kit::AddPanel(tree, kit::BottomBand(-60, 300, -20));
    tree.skillPointText = kit::AddPill(footer, kit::TopLeft(90, 72, 270, 104), "skill", "");

    Button& video = kit::AddButton(footer, "skill-video", kit::TopRight(70, 46, 480, 156), palette::kPurple);
    kit::AddLabel(video, kit::Fill(140, 12, 30, 24), "FREE <icon=skill> +1", 58);
    kit::AddVideoBadge(video, kit::Left(30, 6, 100, 100));
    video.onClick.Add(tree, &SkillManager::OnClickRV);
    tree.spRV = video;
    tree.pointButton = video.node();
}

void AddHeader(SkillManager& tree) {
    Image& header = kit::AddPanel(tree, kit::TopBand(-60, 260, -20));
    kit::AddLabel(header, kit::BottomBand(50, 110, 200), "SKILL TREE", 88);
    // The close button sits in a named group because the tutorial links a highlight to
    // "skills-exit".
    tree.exitButton =
        kit::AddCloseButton(kit::AddGroup(tree, "skills-exit", kit::TopRight(30, 30, 120, 124)), kit::Fill());
    tree.exitButton->onClick.Add(tree, &SkillManager::ExitButtonOnClick);
}

}  // namespace

Node& MakeSkillTree() {
    Node& root = kit::MakeCanvas("Skill Tree", SortOrder::kFullScreen);
    SkillManager& tree = root.Add<SkillManager>();
    tree.canvas = root.Get<Canvas>();
    tree.canvas->SetEnabled(false);
    tree.group = root.Get<CanvasGroup>();
    tree.baseImg_owned = Sprite("meta/skills/node-owned.svg");
    tree.baseImg_unowned = Sprite("meta/skills/node-unowned.svg");
    tree.description_owned = Sprite("meta/skills/plate-owned.svg");
    tree.description_unowned = Sprite("meta/skills/plate-unowned.svg");

    kit::AddBackdrop(root, Rgb(0x141a4d), Rgb(0x2a46a8));
    // The list's insets of 190 and 230 are 10 less than the visible 200 of the header and 240 of
    // the footer, so its ends slip under them.
    tree.scrollRect = kit::AddScrollList(root, kit::Fill(0, 190, 0, 230), kNodeGap);
    // Rows are added in reverse, so the table's first skill comes last in the list. The looks in
    // icons follow the same order as the nodes.
    for (const MetaTables::SkillRow& row : MetaTables::Get().skills | std::views::reverse) {
        tree.icons.push_back(row.look);
        AddNode(tree.scrollRect->content->node(), row);
    }
    AddHeader(tree);
    AddFooter(tree);
    return root;
}

}  // namespace vantorq
