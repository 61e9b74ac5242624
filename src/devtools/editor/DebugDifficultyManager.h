#pragma once

#include <vector>

#include "devtools/editor/RecordPage.h"

namespace vantorq {

class DebugDifficultyIncrementer;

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
