#pragma once

#include "engine/render/mesh/MeshBuilder.h"

/// What car bodies are made of. Only the paint takes the material's colour, so one mesh serves every respray.
namespace vantorq::Finishes {

constexpr Surface Fixed(uint32_t color, float gloss = 0, float glow = 0) {
    return {Rgb(color), gloss, glow, 0};
}

inline constexpr Surface kPaint{kWhite, 0.8f};
inline constexpr Surface kGlass = Fixed(0x1d3f6e, 1);
inline constexpr Surface kPlastic = Fixed(0x2c2f3a, 0.2f);
inline constexpr Surface kHollow = Fixed(0x101118);
inline constexpr Surface kChrome = Fixed(0xe0e7f1, 1, 0.15f);
inline constexpr Surface kLamp = Fixed(0xfff9d9, 0, 1);
inline constexpr Surface kIceLamp = Fixed(0xe2f8ff, 0, 1);
inline constexpr Surface kAmberLamp = Fixed(0xffb52e, 0, 1);
inline constexpr Surface kPlate = Fixed(0xf5f5ee);

}  // namespace vantorq::Finishes
