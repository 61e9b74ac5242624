#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// The page of flags to choose from.
class FlagPanelUI : public Component {
public:
    /// Marks the chosen flag.
    Ref<Node> Highlight;
};

}  // namespace vantorq
