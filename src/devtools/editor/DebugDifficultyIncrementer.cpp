/*
 * Holds the mode and values of one growth rule while it is being edited. Each change is made here
 * first, and WriteFormula on the manager then copies every incrementer into the edited formula
 * through WriteInto. Fetch goes the other way, and has to run before the first write, or the
 * initial zeros would replace the formula's values.
 */
#include "devtools/editor/DebugDifficultyIncrementer.h"

#include "devtools/ValueText.h"
#include "devtools/editor/DebugDifficultyManager.h"

namespace vantorq {

namespace {

// Stepping 0.05 down by 0.1 stops at 0. Rounding keeps float error from piling up over many steps,
// which matters because GrowAlike compares exactly.
void Step(float& value, float step) {
    value = ValueText::RoundToThousandths(std::max(0.f, value + step));
}

}  // namespace

bool DebugDifficultyIncrementer::GrowAlike(const Incremental& a, const Incremental& b) {
    return a.mode == b.mode && a.value1 == b.value1 && (a.mode == DifficultyIncrementMode::Inc || a.value2 == b.value2);
}

void DebugDifficultyIncrementer::AlternateIncrementalMode() {
    incMode_ = IsAlt() ? DifficultyIncrementMode::Inc : DifficultyIncrementMode::Alt;
    DebugDifficultyManager::instance->WriteFormula();
}

void DebugDifficultyIncrementer::OnModifyMainValue(float step) {
    Step(IsAlt() ? value_alt_.x : value_inc_, step);
    DebugDifficultyManager::instance->WriteFormula();
}

void DebugDifficultyIncrementer::OnModifyAltValue(float step) {
    if (IsAlt()) Step(value_alt_.y, step);
    DebugDifficultyManager::instance->WriteFormula();
}

// Only the saved mode's values are loaded; those of the other mode stay as they were.
void DebugDifficultyIncrementer::Fetch(const Incremental& saved) {
    incMode_ = saved.mode;
    if (IsAlt()) {
        value_alt_ = {saved.value1, saved.value2};
    } else {
        value_inc_ = saved.value1;
    }
}

void DebugDifficultyIncrementer::WriteInto(Incremental& edited) const {
    edited.mode = incMode_;
    edited.value1 = IsAlt() ? value_alt_.x : value_inc_;
    // In Inc mode the formula keeps its old second value, which GrowAlike ignores.
    if (IsAlt()) edited.value2 = value_alt_.y;
}

void DebugDifficultyIncrementer::Draw(const Incremental& saved, const Incremental& edited) {
    value_alt_obj->SetActive(IsAlt());
    modeText->SetText(IsAlt() ? "ALT" : "INC");
    modeText->color = IsAlt() ? color_alt : color_inc;
    labelText->color = ValueText::ChangeColor(saved.mode != edited.mode);
    incText_main->SetText("n + " + ValueText::TwoDecimals(edited.value1));
    incText_alt->SetText("n + " + ValueText::TwoDecimals(edited.value2));
    incText_main->color = incText_alt->color = ValueText::ChangeColor(!GrowAlike(saved, edited));
}

}  // namespace vantorq
