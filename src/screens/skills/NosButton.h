#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "frame/shared/CollectibleType.h"

namespace vantorq {

class Button;
class Image;
class Label;

/// The one button of a race: it opens the skill panel, or offers a video when no charge is left.
class NosButton : public Component {
public:
    static inline Ref<NosButton> instance;

    Ref<Label> text;
    Ref<Button> button;
    Ref<Image> btnImg;
    /// The video badge.
    Ref<Node> adImg;
    CollectibleType type = CollectibleType::None;
    Sprite button_nos, button_shield, button_rocket, button_wings;

    void OnPress();
    /// Reads the charges again and shows them.
    void UpdateState();
    /// Pressable with a charge or a video to earn one, unless a skill has just been used.
    void UpdateButton();
    void UpdateText();
    void CheatAmmo();
    void SetActive(bool activate);
    void DisableButton(float duration);
    void CallDisableButton();
    void HighlightAnim();
    void UpdateButtonImage();

private:
    void Awake() override;
    void Start() override { UpdateState(); }
    void Update() override;
    bool CanBePressed() const;

    int count_ = 0;
    RoutineHandle lock_;
};

}  // namespace vantorq
