#pragma once

#include <optional>
#include <string>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace vantorq {

/// Re-skins a finished model: it swaps one named material for another on every active renderer at or below its node.
class MaterialModifier : public Component {
public:
    std::optional<Material> newMaterial;
    /// Every material whose name begins with this is replaced.
    std::string matNameToChange;

    /// Runs at wake-up. Call it again after changing the fields.
    void OnValidate();

private:
    void Awake() override { OnValidate(); }
};

}  // namespace vantorq
