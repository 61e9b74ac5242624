#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace vantorq {

class Texture;

enum class Blend { Opaque, Alpha, Additive };

/// How one section of a mesh is drawn. A plain value: each renderer has its own, and may change it at any time.
struct Material {
    /// Multiplies the faces that take a tint. Unless the blend is opaque, its alpha fades the whole section.
    Color color = kWhite;
    /// Light added to the faces that take a tint.
    Color emission = kBlack;
    Blend blend = Blend::Opaque;
    /// Shows the colours as they are, whatever the light.
    bool unlit = false;
    bool fogged = true;
    bool doubleSided = false;
    /// These two scale every face, tinted or not.
    float brightness = 1;
    float gloss = 1;
    std::shared_ptr<Texture> texture;
    Vec2 textureOffset;
    /// What to find it by. The text is not copied: pass a constant.
    std::string_view name;
};

}  // namespace vantorq
