/*
 * Builds the button that opens the way to the skills on a canvas of its own, and adds that to the
 * scene. The canvas shows while there is no ChallengerMod and the showroom is closed.
 */
#include "content/kit/Kit.h"
#include "content/kit/SortOrder.h"
#include "content/panels/ShownWhile.h"
#include "content/panels/hud/RaceHud.h"
#include "engine/scene/SceneBuilder.h"
#include "frame/flow/Main.h"
#include "screens/skills/SkillsPanelButton.h"

namespace vantorq {

using namespace kit;

void AddSkillsButton(SceneBuilder& scene) {
    Node& root = MakeCanvas("Skills Button Canvas", SortOrder::kSideHud);
    root.Add<ShownWhile>([] { return !Main::instance->ChallengerMod && !IsShowroomOpen(); });

    Node& holder = AddGroup(root, "Skills Button", TopLeft(22, 440, 126, 126));
    auto& skills = holder.Add<SkillsPanelButton>();
    skills.particle = AddRays(holder, Fill(-50)).node();
    Button& button = AddIconButton(holder, "skills", Fill(), "skill", palette::kBlue, "SKILLS");
    // This counts on AddIconButton making the icon the button's first child.
    skills.icon = button.node().Child(0);
    // The badge's label is what AddBadge returns; its parent is kept, so that the plate is
    // switched together with the text.
    skills.text = AddBadge(button).node().Parent();
    button.onClick.Add(skills, &SkillsPanelButton::OnClick);
    scene.Add(root);
}

}  // namespace vantorq
