#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/text/TextStyle.h"

namespace vantorq {

/// One character or inline icon, with the markup that applies to it.
struct Letter {
    /// Zero for an icon.
    char32_t character = 0;
    float size = 0;
    /// None where the label's own colour holds.
    std::optional<Color> color;
    /// An asset's name.
    std::string icon;
};

/// Reads the markup if the style asks for that. What is no known tag stays in the text.
std::vector<Letter> ParseText(std::string_view text, const TextStyle& style);

}  // namespace vantorq
