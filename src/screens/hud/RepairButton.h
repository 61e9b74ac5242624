#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class Button;

/// Offers to beat out the car's dents for a video.
class RepairButton : public Component {
public:
    static inline Ref<RepairButton> instance;

    void Click();
    void SetActive(bool active) { node().SetActive(active); }

private:
    void Awake() override;
    void FixedUpdate() override;

    Ref<Button> button_;
};

}  // namespace vantorq
