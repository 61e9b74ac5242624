#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// A panel that holds the game still while it offers nitro for a video.
class NosADPanel : public Component {
public:
    static inline Ref<NosADPanel> instance;

    Ref<Node> parentObj;

    void SetActive(bool active);

private:
    void Awake() override;
};

}  // namespace vantorq
