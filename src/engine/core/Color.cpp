/*
 * Turns colour text into channels: a leading '#' goes to the hex parser, and other text must match
 * a table name exactly, in lower case. Text that fits neither yields nullopt.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <utility>

namespace vantorq {
namespace {

constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"black", 0x000000},  {"blue", 0x0000ff},   {"cyan", 0x00ffff},  {"green", 0x00ff00},
    {"grey", 0x808080},   {"gray", 0x808080},   {"red", 0xff0000},   {"magenta", 0xff00ff},
    {"orange", 0xffa500}, {"purple", 0xa020f0}, {"white", 0xffffff}, {"yellow", 0xffff00},
};

std::optional<Color> ParseHex(std::string_view digits) {
    // Up to four digits give one per channel, so "#f80" is 15/15, 8/15, 0; five or seven fail the
    // remainder test.
    const size_t width = digits.size() > 4 ? 2 : 1;
    const size_t count = digits.size() / width;
    if (digits.size() % width != 0 || count < 3 || count > 4) return std::nullopt;

    float channels[] = {0, 0, 0, 1};
    for (size_t i = 0; i < count; ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // Parsing stops at the first character that is no hex digit, so "1g" ends early and is
        // rejected.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        channels[i] = value / (width == 2 ? 255.f : 15.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    for (const auto& [name, hex] : kNamedColors) {
        if (name == text) return Rgb(hex);
    }
    return std::nullopt;
}

}  // namespace vantorq
