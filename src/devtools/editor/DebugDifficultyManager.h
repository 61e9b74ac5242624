#pragma once

#include <vector>

#include "devtools/editor/RecordPage.h"

namespace vantorq {

/// The controls for how one place in the chapter grows. Each mode keeps its own values, so switching loses nothing.
class DebugDifficultyIncrementer : public Component {
public:
    using Incremental = DebugDifficultyFormula::Incremental;

    /// The place that it edits.
    int everyLevel = 0;
    Ref<Label> modeText, labelText, incText_main, incText_alt;
    /// Holds the second value, which only the Alt mode has.
    Ref<Node> value_alt_obj;
    Color color_inc, color_alt;

    void AlternateIncrementalMode();
    void OnModifyMainValue(float step);
    void OnModifyAltValue(float step);

    void Fetch(const Incremental& saved);
    void WriteInto(Incremental& edited) const;
    void Draw(const Incremental& saved, const Incremental& edited);

private:
    bool IsAlt() const { return incMode_ == DifficultyIncrementMode::Alt; }

    DifficultyIncrementMode incMode_ = DifficultyIncrementMode::Inc;
    float value_inc_ = 0;
    Vec2 value_alt_;
};

/// The page that says how often the player is expected to fail each level.
class DebugDifficultyManager : public RecordPage<DebugDifficultyFormula> {
public:
    static inline Ref<DebugDifficultyManager> instance;

    DebugDifficultyManager() : RecordPage(&DebugParameters::difficultyFormula) {}

    void Revert() override;
    bool HasChange() const override;

    /// Places count from 1.
    void ModifyBase(int everyLevel, float step);
    /// Takes the incrementers' values into the edited formula.
    void WriteFormula();

private:
    void Awake() override;
    void DrawExtras() override;

    std::vector<Ref<DebugDifficultyIncrementer>> increments_;
};

}  // namespace vantorq
