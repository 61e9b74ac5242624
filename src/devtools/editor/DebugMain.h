#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "frame/tuning/DebugParameters.h"

namespace vantorq {

class Button;
class DebugOutput;
class EditorPage;

/// The shell of the tuning editor, which stands in the loading scene before the game: it holds the record, and applies
/// or reverts its pages together.
class DebugMain : public Component {
public:
    static inline Ref<DebugMain> instance;

    /// As last loaded or saved.
    DebugParameters parameters;
    /// What the game gives elsewhere than the file says, until an Apply writes where it is given.
    std::vector<RewardMove> moved;
    /// In the order in which they are started and saved. The reward page leads, since the level grid reads its table.
    std::vector<Ref<EditorPage>> pages;
    Ref<Button> button_apply, button_reset;
    Ref<DebugOutput> output;

    void UpdateButtons();
    void Apply();
    /// Discards every pending edit.
    void Restart();
    void Continue();
    /// Deletes the progress and the saved record.
    void ResetAllData();
    void ClearAllOverridden();
    void ShowAllData();
    void LoadParameters();
    void SaveParameters() const;

private:
    void Awake() override;
    void Start() override { Init(); }
    void Init();
};

}  // namespace vantorq
