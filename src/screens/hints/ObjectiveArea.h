#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "screens/hints/UIZone.h"

namespace vantorq {

class Animator;
class Label;

/// The anchor of a banner zone.
struct ZonePosition {
    UIZone zone = UIZone::Mergeboard;
    Ref<Node> transform;
};

/// One hint banner, which pops up with a text and down again.
class ObjectiveArea : public Component {
public:
    static constexpr const char* kPopUpClip = "objective-pop-up";
    static constexpr const char* kPopDownClip = "objective-pop-down";

    /// Active exactly while the banner is shown or popping down.
    Ref<Node> body;
    Ref<Animator> anim;
    Ref<Label> text;
    UIZone currentZone = UIZone::Mergeboard;
    int ID = 0;
    /// From being handed out until it is hidden again.
    bool isUsed = false;

    void SetActive(bool active, std::string objectiveMessage, float delay, int id);
    void SetZone(const ZonePosition& zone);
    void SetText(std::string message);
    /// Pops down, or cancels a delayed show.
    void Disable();

private:
    void Show(std::string message);
    Routine DisableAnim();
};

}  // namespace vantorq
