#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "frame/shared/SkillType.h"

namespace vantorq {

/// How a skill is pictured and described on its node of the skill tree.
struct SkillIconData {
    SkillType type = SkillType::NOS;
    Sprite icon;
    std::string description;
    /// The picture's offset and size on the node, in canvas units.
    Vec2 pos{0};
    Vec2 scale{0};
    float zRot = 0;
};

}  // namespace vantorq
