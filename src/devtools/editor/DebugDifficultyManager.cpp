#include "devtools/editor/DebugDifficultyManager.h"

#include "devtools/editor/DebugLevelsCalc.h"
#include "devtools/editor/ValueText.h"

namespace vantorq {

namespace {

using Incremental = DebugDifficultyFormula::Incremental;

/// The second value counts only in the mode that uses it.
bool GrowAlike(const Incremental& a, const Incremental& b) {
    return a.mode == b.mode && a.value1 == b.value1 && (a.mode == DifficultyIncrementMode::Inc || a.value2 == b.value2);
}

void Step(float& value, float step) {
    value = ValueText::RoundToThousandths(std::max(0.f, value + step));
}

}  // namespace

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
    if (IsAlt()) edited.value2 = value_alt_.y;
}

void DebugDifficultyIncrementer::Draw(const Incremental& saved, const Incremental& edited) {
    value_alt_obj->SetActive(IsAlt());
    modeText->SetText(IsAlt() ? "ALT" : "INC");
    modeText->color = IsAlt() ? color_alt : color_inc;
    labelText->color = ChangeColor(saved.mode != edited.mode);
    incText_main->SetText("n + " + ValueText::TwoDecimals(edited.value1));
    incText_alt->SetText("n + " + ValueText::TwoDecimals(edited.value2));
    incText_main->color = incText_alt->color = ChangeColor(!GrowAlike(saved, edited));
}

void DebugDifficultyManager::Awake() {
    instance = this;
    for (auto* increment : node().GetAllInChildren<DebugDifficultyIncrementer>(Search::IncludeInactive))
        increments_.emplace_back(increment);
}

void DebugDifficultyManager::Revert() {
    for (DebugDifficultyIncrementer* increment : increments_) {
        for (const Incremental& saved : dbg_.incrementals) {
            if (saved.everyLevel == increment->everyLevel) increment->Fetch(saved);
        }
    }
    RecordPage::Revert();
}

bool DebugDifficultyManager::HasChange() const {
    return mdf_.bases != dbg_.bases || !std::ranges::equal(mdf_.incrementals, dbg_.incrementals, GrowAlike);
}

void DebugDifficultyManager::ModifyBase(int everyLevel, float step) {
    Edit([&](auto& formula) {
        formula.bases.at(everyLevel - 1) = std::max(0.f, formula.bases.at(everyLevel - 1) + step);
    });
}

void DebugDifficultyManager::WriteFormula() {
    for (const DebugDifficultyIncrementer* increment : increments_) {
        for (Incremental& edited : mdf_.incrementals) {
            if (edited.everyLevel == increment->everyLevel) increment->WriteInto(edited);
        }
    }
    UpdateTexts();
}

void DebugDifficultyManager::DrawExtras() {
    for (size_t i = 0; i < std::min(increments_.size(), dbg_.incrementals.size()); ++i) {
        increments_[i]->Draw(dbg_.incrementals[i], mdf_.incrementals[i]);
    }
    DebugLevelsCalc::instance->CalculateFailRates(mdf_);
}

}  // namespace vantorq
