/*
 * Builds the shop's stat bars and skill buttons and registers them with a StatsManager that it
 * adds to the shop's own node. Two constant tables drive the work: a row in the first becomes a
 * bar in the grid, and a row in the second becomes a button.
 */
#include "content/kit/Kit.h"
#include "content/panels/garage/GaragePanels.h"
#include "meta/shop/GarageManager.h"
#include "meta/shop/StatsManager.h"

namespace vantorq {
namespace {

using namespace kit;

struct StatLook {
    StatType type;
    const char* name;
    const char* icon;
    Color color;
};

constexpr StatLook kStats[] = {{StatType::Handling, "HANDLING", "tire", palette::kGreen},
                               {StatType::Speed, "SPEED", "exhaust", palette::kCyan},
                               {StatType::Power, "POWER", "engine", palette::kOrange},
                               {StatType::Boost, "BOOST", "spoiler", palette::kPink}};

constexpr std::pair<CollectibleType, const char*> kSkillIcons[] = {{CollectibleType::NOS, "nitro"},
                                                                   {CollectibleType::Rocket, "rocket"},
                                                                   {CollectibleType::Shield, "shield"},
                                                                   {CollectibleType::Wing, "wing"}};

StatBarUI AddStat(Parent grid, const StatLook& look) {
    Node& cell = AddGroup(grid, look.name, Sized(470, 76));
    AddIcon(cell, Left(0, 0, 76, 76), look.icon);
    AddLabel(cell, TopLeft(90, 0, 240, 38), look.name, 32, palette::kPale, Align::Left);
    Label& value = AddLabel(cell, TopRight(6, 0, 120, 38), "", 38, kWhite, Align::Right);
    // The insets keep the bar clear of the 76-wide icon and the 38-high label, leaving it 76 - 40
    // - 2 = 34 of the cell's height.
    Slider& bar = AddProgress(cell, Fill(86, 40, 0, 2), look.color);
    bar.SetRange(0, StatsManager::kFullBar);
    return {look.type, value, bar};
}

}  // namespace

void AddCarStats(Node& canvas, GarageManager& shop) {
    StatsManager& stats = shop.node().Add<StatsManager>();
    shop.statsManager = stats;

    // Two columns of cells need 2 * 470 + 40 = 980 of the 1032 width, and two rows need 2 * 76 +
    // 14 = 166 of the 206 height. A third row would not fit.
    Node& grid = AddGrid(AddBox(canvas, Center(0, 130, 1032, 206), palette::kGlass, 36), Fill(), 2, 0);
    grid.Get<Layout>()->spacing = {40, 14};
    for (const StatLook& look : kStats) stats.statBars.push_back(AddStat(grid, look));

    // The four buttons are stacked on one spot, so which skill the player sees depends on which of
    // them is left active.
    for (const auto& [type, icon] : kSkillIcons) {
        Button& button = AddIconButton(canvas, "skill", Center(440, 350, 132, 132), icon);
        const SkillUI skill{icon, type, button};
        // The skill is captured by value because the local is gone when the loop turn ends; a
        // reference would dangle by the time of the click.
        button.onClick.Add(stats, [skill] { skill.OnClick(); });
        stats.skillButtons.push_back(skill);
    }
    stats.skillText = AddLabel(canvas, Center(440, 276, 160, 44), "SKILL", 36);
}

}  // namespace vantorq
