/*
 * Builds the page that edits the formula for required parts: the minimum and maximum, a curve
 * chooser, then two columns of numbers by place. Steppers call the manager's Modify methods, and
 * the readers given to Show get each displayed number out of a formula. The manager also receives
 * the graphs, the icon places and the reward icons as lists, whose order matters when the icons
 * are placed.
 */
#include <fmt/core.h>

#include "content/panels/devtools/DevKit.h"
#include "content/panels/devtools/EditorPages.h"
#include "devtools/ValueText.h"
#include "devtools/editor/DebugRequiredModManager.h"
#include "engine/core/EnumNames.h"
#include "frame/shared/CurveManager.h"

namespace vantorq {

namespace {

using Formula = DebugRequiredModFormula;

// Columns of 490 centred 255 to either side leave a gap of 20 between them and span 1000 together,
// the width of a full row.
constexpr float kColumnWidth = 490, kColumnOffset = 255;

/// A half-width row, the `line`th from the top of the left (-1) or right (+1) column.
Label& AddHalfRow(Node& view, int side, float line, std::string caption, const std::string& name, const Object& owner,
                  const devkit::Stepper& step) {
    // `line` may be a fraction: lines are 116 apart, so 3.5 puts the top of the row at 406.
    const Placement place =
        kit::Top(side * kColumnOffset, line * (devkit::kRowHeight + devkit::kRowGap), kColumnWidth, devkit::kRowHeight);
    Node& row = kit::AddBox(view, place, palette::kPanel, 24).node();
    kit::AddLabel(row, kit::Left(14, 0, 150, 80), std::move(caption), 38, palette::kPale);
    return devkit::AddStepper(row, kit::Right(8, 0, 310, devkit::kButtonSize), name, owner, step);
}

// The bars are a snapshot of the curve, sampled once while the graph is built, and they don't
// follow later changes to it.
Node& AddGraph(Node& holder, CurveType type) {
    constexpr int kBars = 20;
    constexpr float kWidth = 320, kHeight = 160;
    Node& graph = kit::AddGroup(holder, "Graph");
    kit::AddLabel(graph, kit::Left(130, 0, 380, 80), std::string(EnumName(type)), 42);
    Node& plot = kit::AddWell(graph, kit::Right(140, 0, kWidth + 20, kHeight + 24)).node();
    for (int bar = 0; bar < kBars; ++bar) {
        // Dividing by 19 makes the 20 samples run from 0 to exactly 1. The clamp keeps a curve
        // that overshoots inside the plot, and the extra 4 leaves a visible stub for a value of 0,
        // so heights run from 4 to 164.
        const float height = 4 + kHeight * Clamp01(CurveManager::GetCurve(type).Evaluate(bar / (kBars - 1.f)));
        // Bars are 12 wide and 16 apart: the last runs from 316 to 328 in a well of 340, which
        // leaves the same 12 units free at both ends.
        kit::AddBox(plot, kit::BottomLeft(12 + bar * kWidth / kBars, 10, 12, height), palette::kCyan);
    }
    return graph;
}

void AddCurveChooser(Node& view, DebugRequiredModManager& manager) {
    Node& row = kit::AddBox(view, kit::Top(0, 116, devkit::kRowWidth, 216), palette::kPanel, 24).node();
    // All the graphs are built on the same spot in this row, so they are legible only while a
    // single one is active. Each is stored with its type to tell them apart.
    for (const CurveType type : EnumValues<CurveType>()) manager.graphs.push_back({type, AddGraph(row, type)});
    kit::AddIconButton(row, "curve-down", kit::Left(12, 0, 104, 104), "back").onClick.Add(manager, [&manager] {
        manager.ModifyCurve(-1);
    });
    kit::AddIconButton(row, "curve-up", kit::Right(12, 0, 104, 104), "next").onClick.Add(manager, [&manager] {
        manager.ModifyCurve(+1);
    });
}

void AddPlaces(Node& view, DebugRequiredModManager& manager) {
    constexpr float kHeadingTop = 340, kFirstLine = 3.5f;
    kit::AddLabel(view, kit::Top(-kColumnOffset, kHeadingTop, kColumnWidth, 60), "KEY LEVELS", 42, palette::kGold);
    kit::AddLabel(view, kit::Top(kColumnOffset, kHeadingTop, kColumnWidth, 60), "BASE, BY PLACE", 42, palette::kGold);
    for (int place = 1; place <= kLevelsPerChapter; ++place) {
        // With four places the last line ends at 862, just above the level grid at 880. A fifth
        // would run into the grid.
        const float line = kFirstLine + place - 1;
        // Only place 1 gets a caption; the others leave that space blank for the reward icons.
        Label& key = AddHalfRow(view, -1, line, place == 1 ? "LVL 1" : "", fmt::format("key-{}", place), manager,
                                [&manager, place](int step) { manager.ModifyKeyLevel(place, step); });
        manager.Show(
            key, [place](const Formula& formula) { return formula.keyLevels.at(place - 1); }, ValueText::Plain);
        // The negative offset puts the icon place outside the stepper's group and over the
        // caption's space: the group starts at 490 - 8 - 310 = 172, so the icon place runs from 42
        // to 132.
        manager.keyLevelIconParents.emplace_back(
            kit::AddGroup(*key.node().Parent(), "Icon Place", kit::Left(-130, 0, 90, 90)));

        Label& base = AddHalfRow(view, +1, line, std::to_string(place), fmt::format("base-{}", place), manager,
                                 [&manager, place](int step) { manager.ModifyBaseLevel(place, step); });
        manager.Show(
            base, [place](const Formula& formula) { return formula.baseLevels.at(place - 1); }, ValueText::Plain);
    }

    const std::pair<RewardType, const char*> icons[] = {
        {RewardType::Mod_Exhaust, "exhaust"}, {RewardType::Mod_Engine, "engine"}, {RewardType::Mod_Spoiler, "spoiler"}};
    for (const auto& [reward, icon] : icons) {
        // The list of icons grows by one on each pass, so from an empty list the index goes 1, 2,
        // 3, which are places 2, 3 and 4. Index 0 is passed over because it has the LVL 1 caption.
        // The loop above must have run first, with at least four places.
        Node& place = *manager.keyLevelIconParents[manager.rewardIcons.size() + 1];
        manager.rewardIcons.push_back({reward, kit::AddIcon(place, kit::Center(0, 0, 90, 90), icon).node()});
    }
}

}  // namespace

EditorPage& AddRequiredPartsPage(Node& page, Node& view) {
    auto& manager = page.Add<DebugRequiredModManager>();
    // A pointer to a member is enough of a reader for a single number, whereas the rows by place
    // need a lambda to choose an index.
    manager.Show(AddHalfRow(view, -1, 0, "Min", "min", manager, [&manager](int step) { manager.ModifyMin(step); }),
                 &Formula::minReq, ValueText::Plain);
    manager.Show(AddHalfRow(view, +1, 0, "Max", "max", manager, [&manager](int step) { manager.ModifyMax(step); }),
                 &Formula::maxReq, ValueText::Plain);
    AddCurveChooser(view, manager);
    AddPlaces(view, manager);
    return manager;
}

}  // namespace vantorq
