/*
 * Builds a scrolling table of levels below a fixed header and hands the cells of each row to a
 * DebugLevelsCalc on the page. The same column constants place the headings and the cells, which
 * keeps them aligned. Only the parts column has buttons, and its presses go to the calculator with
 * the level's number.
 */
#include <fmt/core.h>

#include "content/panels/devtools/DevKit.h"
#include "content/panels/devtools/EditorPages.h"
#include "devtools/editor/DebugLevelsCalc.h"

namespace vantorq {

namespace {

constexpr int kLevels = 52;
constexpr float kHeaderHeight = 60;

struct Column {
    const char* heading;
    float left, width;

    Placement Place() const { return kit::Left(left, 0, width, devkit::kButtonSize); }
};

// Offsets are within a row of 1000 units, and the last column ends at 990. The parts column is
// wide because it holds a stepper: 320 less two buttons of 96 and two margins of 6 leaves 116 for
// the number.
constexpr Column kLevel{"LEVEL", 10, 130}, kFails{"FAILS", 140, 150}, kParts{"PARTS", 310, 320},
    kTotal{"TOTAL", 650, 150}, kIncome{"RACE PAY", 800, 190};

DebugLevelInfo AddGridRow(Node& list, DebugLevelsCalc& grid, int level) {
    Image& row = kit::AddBox(list, kit::Sized(devkit::kRowWidth, 100), palette::kCard, 16);
    const auto cell = [&](const Column& column) -> Label& { return kit::AddLabel(row, column.Place(), "", 40); };
    return {.levelText = cell(kLevel),
            .failRateText = cell(kFails),
            .requiredModText = devkit::AddStepper(row, kParts.Place(), fmt::format("level-{}", level), grid,
                                                  [&grid, level](int step) { grid.ProcessOverride(level, step); }),
            .totalModText = cell(kTotal),
            .raceIncomeText = cell(kIncome),
            .background = row};
}

}  // namespace

void AddLevelGrid(Node& page, Node& view) {
    auto& grid = page.Add<DebugLevelsCalc>();
    Node& header = kit::AddGroup(view, "Header", kit::Top(0, kLevelGridTop, devkit::kRowWidth, kHeaderHeight));
    for (const Column& column : {kLevel, kFails, kParts, kTotal, kIncome})
        kit::AddLabel(header, column.Place(), column.heading, 34, palette::kGold);

    // The list begins where the header ends, at 880 + 60 = 940, so the headings stay in place
    // while the rows scroll.
    Node& list = devkit::AddList(view, kit::Fill(30, kLevelGridTop + kHeaderHeight, 30, 0));
    // Rows are added in level order, so in a list that starts empty level 1 is at index 0 and
    // level 52 at index 51.
    for (int level = 1; level <= kLevels; ++level) grid.levelInfo.push_back(AddGridRow(list, grid, level));
}

}  // namespace vantorq
