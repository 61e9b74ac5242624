#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// Opens a tier's cars, or its countdown while the tier is still to come.
class TabButton : public Component {
public:
    void OnClick();
};

}  // namespace vantorq
