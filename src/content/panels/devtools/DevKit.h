#pragma once

#include <functional>
#include <string>

#include "content/kit/Kit.h"

namespace vantorq::devkit {

// The pieces that the developer's panels share.

inline constexpr float kRowWidth = 1000;
inline constexpr float kRowHeight = 108;
inline constexpr float kRowGap = 8;
inline constexpr float kButtonSize = 96;

/// Receives -1 or +1.
using Stepper = std::function<void(int direction)>;

/// A value between two buttons, "NAME-down" and "NAME-up", whose presses live as long as `owner`. The value's label is
/// a child of the group that holds all three.
Label& AddStepper(kit::Parent parent, Placement at, const std::string& name, const Object& owner, const Stepper& step);
/// A card with a caption on its left.
Node& AddRow(kit::Parent parent, std::string caption, Placement at = kit::Sized(kRowWidth, kRowHeight));
/// A row with a stepper on its right; hands back the value.
Label& AddStepperRow(kit::Parent parent, std::string caption, const std::string& name, const Object& owner,
                     const Stepper& step);
Toggle& AddToggleRow(kit::Parent parent, std::string caption, std::string name);
/// A row that only shows a value.
Label& AddValueRow(kit::Parent parent, std::string caption);
void AddHeading(kit::Parent parent, std::string text);
/// A list that fills its parent; hands back what holds the rows.
Node& AddList(kit::Parent parent, Placement at = kit::Fill(30, 0, 30, 0));

}  // namespace vantorq::devkit
