#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace vantorq {

class Label;

/// The gap to the challenger, shown over the player's car.
class PlayerDragCanvas : public Component {
public:
    static inline Ref<PlayerDragCanvas> Instance;

    Ref<Label> text;

    void SetActive(bool active);
    void SetDist(std::string dist, Color color);

private:
    void Awake() override;
};

}  // namespace vantorq
