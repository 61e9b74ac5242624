/*
 * Assembles the rows and controls of the developer panels from kit widgets. The stepper, toggle
 * and value rows all start with AddRow and put their control at its right. Value labels come back
 * blank for the caller to keep and fill, since a stepper passes on presses but holds no number
 * itself.
 */
#include "content/panels/devtools/DevKit.h"

namespace vantorq::devkit {

namespace {

constexpr float kStepperWidth = 400;

Button& AddStepButton(Node& group, std::string name, Placement at, std::string sign) {
    Button& button = kit::AddButton(group, std::move(name), at, palette::kBlue);
    kit::AddLabel(button, kit::Fill(0, 0, 0, 8), std::move(sign), 92);
    return button;
}

}  // namespace

Label& AddStepper(kit::Parent parent, Placement at, const std::string& name, const Object& owner, const Stepper& step) {
    Node& group = kit::AddGroup(parent, name, at);
    // The well is inset by half a button and so ends behind the middle of each, while the label is
    // inset by a whole button and 6 more to stay clear of them.
    kit::AddWell(group, kit::Fill(kButtonSize / 2, 8, kButtonSize / 2, 8));
    Label& value = kit::AddLabel(group, kit::Fill(kButtonSize + 6, 10, kButtonSize + 6, 10), "", 46);
    // The capture copies `step`, although it is a reference parameter, so the handler stays valid
    // after the caller's function object is gone.
    AddStepButton(group, name + "-down", kit::Left(0, 0, kButtonSize, kButtonSize), "\u2212").onClick.Add(owner, [=] {
        step(-1);
    });
    AddStepButton(group, name + "-up", kit::Right(0, 0, kButtonSize, kButtonSize), "+").onClick.Add(owner, [=] {
        step(+1);
    });
    return value;
}

Node& AddRow(kit::Parent parent, std::string caption, Placement at) {
    Node& row = kit::AddBox(parent, at, palette::kPanel, 24).node();
    // The right inset keeps the caption off a stepper: in a row of the default width it has 1000 -
    // 28 - 420 = 552 units.
    kit::AddLabel(row, kit::Fill(28, 10, kStepperWidth + 20, 10), std::move(caption), 40, palette::kPale, Align::Left);
    return row;
}

Label& AddStepperRow(kit::Parent parent, std::string caption, const std::string& name, const Object& owner,
                     const Stepper& step) {
    return AddStepper(AddRow(parent, std::move(caption)), kit::Right(8, 0, kStepperWidth, kButtonSize), name, owner,
                      step);
}

Toggle& AddToggleRow(kit::Parent parent, std::string caption, std::string name) {
    // The inset of 113 centres the toggle on the same line as the steppers of other rows: 113 + 95
    // and 8 + 200 are both 208 from the right edge.
    return kit::AddToggle(AddRow(parent, std::move(caption)), std::move(name), kit::Right(113, 0, 190, kButtonSize));
}

Label& AddValueRow(kit::Parent parent, std::string caption) {
    return kit::AddLabel(AddRow(parent, std::move(caption)), kit::Right(8, 0, kStepperWidth, 80), "", 46);
}

void AddHeading(kit::Parent parent, std::string text) {
    kit::AddLabel(parent, kit::Sized(kRowWidth - 40, 76), std::move(text), 46, palette::kGold, Align::Left);
}

Node& AddList(kit::Parent parent, Placement at) {
    return kit::AddScrollList(parent, at, kRowGap).content->node();
}

}  // namespace vantorq::devkit
