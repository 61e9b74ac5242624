#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class Animator;
class CanvasGroup;
class LevelSelectionButton;

/// Covers the merge screen and asks which kind of race to run.
class LevelSelectionPanel : public Component {
public:
    static constexpr const char* kOpenClip = "level-selection-panel-on";
    static inline Ref<LevelSelectionPanel> instance;

    Ref<CanvasGroup> warningPanel;
    Ref<Node> levelPathPanel;
    Ref<Animator> panelAnim;
    Ref<LevelSelectionButton> levelRaceButton, levelDriftButton;

    /// Refused, with a hint, while the car has no tires.
    void SetPanel(bool active);
    void SetForcePanel();
    void SetWarningPanel(bool active);
    void OnModeSelected() { SetPanel(false); }
    /// Swaps this panel with the merge screen.
    void SetUpUI(bool active);

private:
    void Awake() override { instance = this; }
    Routine FadeWarning(bool active);
};

}  // namespace vantorq
