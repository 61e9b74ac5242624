#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace vantorq {

class Button;
class CanvasGroup;
class Image;
class TextField;

/// Where a new player types a name and picks a flag.
class CustomizationCanvas : public Component {
public:
    static inline Ref<CustomizationCanvas> Instance;

    /// Where the name page rests, and where it makes room for an on-screen keyboard.
    Ref<Node> position_default, position_up;
    Ref<CanvasGroup> NamePanel, FlagPanel;
    /// Active in the hierarchy exactly while the canvas is open.
    Ref<Image> Background;
    Ref<TextField> inputText;
    Ref<Button> NameButton;
    /// The name button's colour with and without text.
    Color ButtonGreenBackground, ButtonGrayBackground;
    /// Stands in for an empty field.
    std::string defaultName = "Player#46259";

    /// Opens the canvas, during the first level only.
    void ActiveOP();
    void OnValueChanged();
    /// Stores the name and closes the canvas.
    void PressNamePlanelOP();
    /// Turns to the flag page, keeping whatever name has been typed.
    void FlagPanelActiveOP();
    void PressFlagPanelOP() { CompletedOP(); }
    void MoveNamePanelUp(bool moveUp);
    bool IsNamePanelUp() const { return isNamePanelUp_; }

private:
    void Awake() override;

    void NamePanelActiveOP();
    void StoreName() const;
    void CompletedOP();
    Routine MoveLerp(bool up);

    RoutineHandle movePanelAction_;
    bool isNamePanelUp_ = false;
};

}  // namespace vantorq
