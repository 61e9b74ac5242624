#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "frame/tuning/DebugParameters.h"

namespace vantorq {

class Label;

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

    /// The second value counts only in the mode that uses it.
    static bool GrowAlike(const Incremental& a, const Incremental& b);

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

}  // namespace vantorq
