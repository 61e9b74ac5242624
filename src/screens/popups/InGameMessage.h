#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace vantorq {

class Label;

/// A pop-up that pops in, floats upward and pops out again.
class InGameMessage : public Component {
public:
    Ref<Label> titleText;

    void SetActive(bool active, std::string title);
    Routine Pop(float duration, bool up);
    Routine Disappear(float duration);
    Routine DisableAfter(float duration);

private:
    /// Within the parent; every showing starts here.
    std::optional<Vec3> originalPosition_;
};

}  // namespace vantorq
