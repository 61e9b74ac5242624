/*
 * Builds the experience bar and its booster display on the HUD, and sets up the manager that
 * drives them. The level spans come from MetaTables, and the straight curve leaves fill values
 * unchanged. The booster's timer bar and announcement both start hidden.
 */
#include "content/kit/Kit.h"
#include "content/panels/meta/MetaPanels.h"
#include "content/templates/meta/MetaTables.h"
#include "meta/experience/PlayerExpManager.h"

namespace vantorq {
namespace {

void AddBooster(PlayerExpManager& experience, Node& bar, Node& hud) {
    // The captions "XP x2" and "DOUBLE XP!" are fixed text, so a change to this multiplier needs a
    // change to them too.
    experience.xpBoosterMultiplier = 2;
    experience.xpBoosterDuration = 45;
    experience.chance = 30;

    experience.xpBoosterFill = kit::AddBar(bar, kit::TopRight(0, -50, 150, 44), palette::kPink);
    // The bar is made first because its panel is the fill's parent. Switching that parent off
    // hides the frame, fill and caption together.
    experience.xpBoosterPanel = experience.xpBoosterFill->node().Parent();
    kit::AddLabel(*experience.xpBoosterPanel, kit::Fill(8, 2, 8, 2), "XP x2", 30);
    experience.xpBoosterPanel->SetActive(false);

    Node& announcement = kit::AddGroup(hud, "Booster Announcement", kit::Top(0, 430, 560, 120));
    kit::AddTitle(announcement, kit::Fill(), "DOUBLE XP!", palette::kPink);
    experience.xpBoosterActiveEffectPanel = announcement;
    announcement.SetActive(false);
}

}  // namespace

PlayerExpManager& AddExperience(Node& owner, Node& hud) {
    PlayerExpManager& experience = owner.Add<PlayerExpManager>();
    experience.carLevelUpExperinces = MetaTables::Get().levelSpans;
    experience.fillCurve = Curve::Straight({{0, 0}, {1, 1}});

    // On the board's upper edge, beside the fever bar: above the car it would hide the traffic's name tags.
    Node& bar = kit::AddGroup(hud, "Experience", kit::BottomRight(12, 955, 216, 52));
    experience.carLevelCanvas = bar;
    experience.xpFill = kit::AddBar(bar, kit::Fill(), palette::kCyan);
    experience.carLevelText = kit::AddLabel(bar, kit::Fill(38, 4, 14, 4), "", 30);
    kit::AddIcon(bar, kit::Left(-32, 2, 70, 70), "skill");
    AddBooster(experience, bar, hud);
    return experience;
}

}  // namespace vantorq
