/*
 * Builds the difficulty page of the tuning editor, with one card for each place that a level can
 * have in its chapter. The base stepper changes the manager's formula, and a reader registered
 * with Show gets the number back for display. The growth steppers and the mode button work on a
 * component of the card itself instead.
 */
#include <fmt/core.h>

#include "content/panels/devtools/DevKit.h"
#include "content/panels/devtools/EditorPages.h"
#include "devtools/ValueText.h"
#include "devtools/editor/DebugDifficultyIncrementer.h"
#include "devtools/editor/DebugDifficultyManager.h"

namespace vantorq {

namespace {

// Steppers send -1 or +1, so a press moves a value by 0.05 either way. The base is shown with two
// decimals, the fewest that make a single step visible.
constexpr float kStep = 0.05f;
constexpr float kCardHeight = 210;

void AddPlace(Node& view, DebugDifficultyManager& manager, int place) {
    // Cards are 218 apart, so place 3 starts at 436. Four cards end at 864, just above the level
    // grid at 880, and a fifth would run into it.
    Node& card =
        kit::AddBox(view, kit::Top(0, (place - 1) * (kCardHeight + devkit::kRowGap), devkit::kRowWidth, kCardHeight),
                    palette::kPanel, 24)
            .node();
    auto& growth = card.Add<DebugDifficultyIncrementer>();
    growth.everyLevel = place;
    growth.color_inc = palette::kCyan;
    growth.color_alt = palette::kGold;
    growth.labelText = kit::AddLabel(card, kit::TopLeft(28, 14, 540, 80),
                                     fmt::format("Level {} of a chapter: base", place), 40, kWhite, Align::Left);

    // `place` is captured by value because it is gone once this function returns, while the
    // manager is a component that lives on the page.
    Label& base =
        devkit::AddStepper(card, kit::TopRight(8, 6, 390, devkit::kButtonSize), fmt::format("fails-{}", place), manager,
                           [&manager, place](int direction) { manager.ModifyBase(place, direction * kStep); });
    // Places count from 1 and the bases from 0, so place 1 reads bases.at(0). The formula needs a
    // base for each place up to kLevelsPerChapter.
    manager.Show(
        base, [place](const DebugDifficultyFormula& formula) { return formula.bases.at(place - 1); },
        ValueText::TwoDecimals);

    Button& mode = kit::AddButton(card, fmt::format("mode-{}", place), kit::BottomLeft(12, 6, 170, devkit::kButtonSize),
                                  palette::kWell, "INC");
    mode.onClick.Add(growth, &DebugDifficultyIncrementer::AlternateIncrementalMode);
    // The component gets the button's own label, so that the text can follow the mode.
    growth.modeText = kit::LabelOf(mode);
    growth.incText_main =
        devkit::AddStepper(card, kit::BottomLeft(197, 6, 390, devkit::kButtonSize), fmt::format("growth-{}", place),
                           growth, [&growth](int direction) { growth.OnModifyMainValue(direction * kStep); });
    growth.incText_alt = devkit::AddStepper(card, kit::BottomRight(8, 6, 390, devkit::kButtonSize),
                                            fmt::format("other-growth-{}", place), growth,
                                            [&growth](int direction) { growth.OnModifyAltValue(direction * kStep); });
    // AddStepper hands back only the value's label. Its parent is the group that also holds both
    // buttons, so this field covers the whole second stepper.
    growth.value_alt_obj = growth.incText_alt->node().Parent();
}

}  // namespace

EditorPage& AddDifficultyPage(Node& page, Node& view) {
    auto& manager = page.Add<DebugDifficultyManager>();
    for (int place = 1; place <= kLevelsPerChapter; ++place) AddPlace(view, manager, place);
    return manager;
}

}  // namespace vantorq
