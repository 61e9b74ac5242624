#pragma once

#include "engine/render/Environment.h"

namespace vantorq {

class MeshRenderer;
class Node;

inline constexpr Color kStudioBlue = Rgb(0x3fd0ff);
inline constexpr Color kStudioRed = Rgb(0xff4a3a);

/// The hall of the showroom and of the car shop.
struct Studio {
    /// The material of `hall` whose emission colours the neon tubes.
    static constexpr int kNeonMaterial = 1;

    MeshRenderer& hall;
    MeshRenderer& glow;
    /// A car stands on its origin.
    Node& turntable;
};

/// At the parent's origin, to be seen from -z.
Studio AddStudio(Node& parent);
Lighting StudioLighting();

}  // namespace vantorq
