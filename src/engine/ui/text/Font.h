#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Rect.h"

/// The game's one typeface, with a fallback for the characters that it lacks. Lengths are shares of the text's size.
namespace vantorq::Font {

/// How far a glyph's distance field reaches to either side of its edge.
inline constexpr float kSpread = 11 / 64.f;

/// A glyph as distances to its edge: 0 at kSpread outside it, 255 at kSpread inside. Rows run from the top.
struct GlyphField {
    int width = 0, height = 0;
    std::vector<uint8_t> distances;
    /// What the field covers, from the pen on the baseline.
    Rect area;
};

float Advance(char32_t character);
/// What to add to the advance between two neighbours. Digits are never kerned, so that a counter stands still.
float Kerning(char32_t left, char32_t right);
float CapHeight();
GlyphField MakeField(char32_t character);

}  // namespace vantorq::Font
