/*
 * Sets a text in a rectangle: parses it, breaks it into lines, looks for a scale at which they
 * fit, and places the letters from the top line down. Letters and lines keep their unscaled
 * measures throughout, and the scale is applied when sizes are compared and pens are set. Measure
 * and the placing loop have to add up line heights in the same way, or the letters would leave
 * `bounds`.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/text/Font.h"

namespace vantorq {
namespace {

// Shares of the text's size.
constexpr float kLineGap = 0.42f;
constexpr float kIconSize = 1.15f;
/// Outlined letters stand further apart by this share of the outline, so that they stay distinct.
constexpr float kOutlineTracking = 0.3f;

constexpr float kShrinkStep = 0.92f;
// Ends the search for wrapped text after 20 steps, at a scale of about 0.19. Text that does not
// wrap has no such floor.
constexpr float kSmallestScale = 0.2f;

// `end` is the space or line break that ended the line, or the end of the text. That letter is
// neither measured nor placed.
struct Line {
    size_t begin = 0, end = 0;
    float width = 0;
    float size = 0;
};

/// From one letter's pen to the next one's, before any shrinking.
float Width(const std::vector<Letter>& letters, size_t index, const TextStyle& style) {
    const Letter& letter = letters[index];
    if (!letter.character) return letter.size * kIconSize;
    const float kerning =
        index + 1 < letters.size() ? Font::Kerning(letter.character, letters[index + 1].character) : 0;
    // At size 40, an advance of 0.5, kerning of -0.05 and an outline of 0.1 make 40 * 0.48 = 19.2.
    return letter.size * (Font::Advance(letter.character) + kerning + style.outline * kOutlineTracking);
}

/// A word longer than `limit` is kept whole.
Line TakeLine(const std::vector<Letter>& letters, size_t begin, const TextStyle& style, float limit) {
    Line line{begin, begin};
    std::optional<Line> atLastSpace;
    for (; line.end < letters.size() && letters[line.end].character != U'\n'; ++line.end) {
        const Letter& letter = letters[line.end];
        // Copied before the space is added, so going back to it also restores the width and size
        // from before the space. A word that is too long ends here, at the first space after it.
        if (letter.character == U' ') atLastSpace = line;
        line.width += Width(letters, line.end, style);
        line.size = std::max(line.size, letter.size);
        if (style.wrap && line.width > limit && atLastSpace) return *atLastSpace;
    }
    return line;
}

std::vector<Line> BreakLines(const std::vector<Letter>& letters, const TextStyle& style, float limit) {
    std::vector<Line> lines;
    // Steps over the letter that ended the line. Two line breaks in a row thus give an empty line,
    // while one at the very end adds none.
    for (size_t next = 0; next < letters.size(); next = lines.back().end + 1) {
        Line& line = lines.emplace_back(TakeLine(letters, next, style, limit));
        // An empty line has no letters to take a height from.
        if (line.size == 0) line.size = style.size;
    }
    return lines;
}

Vec2 Measure(const std::vector<Line>& lines) {
    Vec2 size;
    for (const Line& line : lines) {
        size.x = std::max(size.x, line.width);
        // With a cap height of 0.7, two lines of size 50 measure 35 + 56 = 91.
        size.y += line.size * (Font::CapHeight() + (&line == &lines.front() ? 0 : kLineGap));
    }
    return size;
}

}  // namespace

Rect TextLayout::Placed::IconArea() const {
    return Rect::Around(pen + letter.size * Vec2{kIconSize, Font::CapHeight()} / 2.f, Vec2(letter.size * kIconSize));
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Rect area) : style(style), area(area) {
    const std::vector<Letter> parsed = ParseText(text, style);
    const Vec2 room = area.Size();
    std::vector<Line> lines = BreakLines(parsed, style, room.x);

    // Smaller text wraps differently, so that scale has to be searched for.
    float scale = 1;
    while (style.shrinkToFit && !area.IsEmpty() && scale > kSmallestScale) {
        // Keeps the division below from meeting a zero when the text is empty.
        const Vec2 size = glm::max(Measure(lines), Vec2(1));
        const float fit = std::min(room.x / size.x, room.y / size.y);
        // Unwrapped lines shrink in proportion, so one division finds the scale.
        if (!style.wrap) scale = std::min(1.f, fit);
        if (!style.wrap || fit >= scale) break;
        scale *= kShrinkStep;
        // The limit is in unscaled units: at a scale of 0.5, room for 300 holds lines of 600.
        lines = BreakLines(parsed, style, room.x / scale);
    }

    const Vec2 size = Measure(lines) * scale;
    // Relies on the order of the enums: left, centre and right give 0, 0.5 and 1. As y points up,
    // top gives 1 and bottom 0.
    const Vec2 alignment{static_cast<float>(style.align) / 2, 1 - static_cast<float>(style.verticalAlign) / 2};
    bounds.min = area.min + (room - size) * alignment;
    bounds.max = bounds.min + size;

    Vec2 pen = bounds.max;
    for (const Line& line : lines) {
        // Each line is aligned within the area by its own width.
        pen.x = area.min.x + (room.x - line.width * scale) * alignment.x;
        pen.y -= line.size * scale * (Font::CapHeight() + (&line == &lines.front() ? 0 : kLineGap));
        for (size_t i = line.begin; i < line.end; ++i) {
            // Scales the placed copy alone; Width still needs the unscaled letter.
            letters.emplace_back(Placed{parsed[i], pen}).letter.size *= scale;
            pen.x += Width(parsed, i, style) * scale;
        }
    }
}

}  // namespace vantorq
