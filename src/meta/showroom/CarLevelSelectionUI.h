#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// The panel that offers a default car and a better one.
class CarLevelSelectionUI : public Component {
public:
    static inline Ref<CarLevelSelectionUI> instance;

    /// Gems that the panel's video pays.
    int hardRV_amount = 1;
    bool isActive = false;

    /// Follows a change of the gem balance, if the scene has the panel.
    static void UpdateButtons();
    void SetActive(bool activate);
};

}  // namespace vantorq
