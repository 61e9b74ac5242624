#include "content/kit/Kit.h"
#include "content/panels/meta/MetaPanels.h"
#include "content/templates/meta/MetaTables.h"
#include "meta/experience/PlayerExpManager.h"

namespace vantorq {
namespace {

void AddBooster(PlayerExpManager& experience, Node& bar) {
    experience.xpBoosterMultiplier = 2;
    experience.xpBoosterDuration = 20;
    experience.chance = 20;

    experience.xpBoosterFill = kit::AddBar(bar, kit::BottomBand(-30, 26, 40), palette::kPink);
    experience.xpBoosterPanel = experience.xpBoosterFill->node().Parent();
    experience.xpBoosterPanel->SetActive(false);
    Label& announcement = kit::AddLabel(bar, kit::BottomBand(-110, 70), "DOUBLE XP!", 56, palette::kPink);
    experience.xpBoosterActiveEffectPanel = announcement.node();
    announcement.node().SetActive(false);
}

}  // namespace

void AddExperience(Node& owner, Node& hud) {
    PlayerExpManager& experience = owner.Add<PlayerExpManager>();
    experience.carLevelUpExperinces = MetaTables::Get().levelSpans;
    experience.fillCurve = Curve::Straight({{0, 0}, {1, 1}});

    Node& bar = kit::AddGroup(hud, "Experience", kit::TopLeft(180, 272, 300, 56));
    experience.carLevelCanvas = bar;
    experience.xpFill = kit::AddBar(bar, kit::Fill(), palette::kCyan);
    experience.carLevelText = kit::AddLabel(bar, kit::Fill(20, 4, 50, 4), "", 34);
    kit::AddIcon(bar, kit::Right(-22, 0, 76, 76), "skill");
    AddBooster(experience, bar);
}

}  // namespace vantorq
