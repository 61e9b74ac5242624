#pragma once

#include "engine/core/Color.h"

namespace vantorq {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set. Lengths are canvas units.
struct TextStyle {
    float size = 48;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// The outline's width and the drop of its shadow, as shares of the size; the width reaches 0.14 at most.
    float outline = 0;
    float shadow = 0;
    Color outlineColor = kBlack;
    /// Breaks lines between words, as well as at "\n".
    bool wrap = false;
    bool shrinkToFit = true;
    /// Reads <color=green>, <color="#ff0">, <size=40>, <size=+8>, <size=150%>, their closing tags, <br>, and
    /// <icon=coin>, which sets "icons/coin.svg" in the line. Switch it off for what a player has typed.
    bool richText = true;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace vantorq
