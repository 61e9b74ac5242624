/*
 * Flattens marked-up text into letters that carry their own size and colour. ParseText cuts the
 * string at its tags and hands the pieces to the parser in order. Opening tags push onto a stack
 * for sizes or one for colours, and a new letter takes the top of both. As the stacks are
 * independent, size and colour tags may overlap without nesting.
 */
#include "engine/ui/text/RichText.h"

#include <charconv>

#include "engine/ui/text/Utf8.h"

namespace vantorq {
namespace {

std::optional<float> ParseSize(std::string_view text, float base) {
    const bool relative = text.starts_with('+') || text.starts_with('-');
    // from_chars reads a minus but rejects a plus. With a base of 40, "+8" gives 48, "-8" gives
    // 32, "150%" gives 60 and "30" gives 30.
    if (text.starts_with('+')) text.remove_prefix(1);
    float number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc{}) return std::nullopt;
    return std::max(1.f, text.ends_with('%') ? base * number / 100 : relative ? base + number : number);
}

class Parser {
public:
    explicit Parser(float size) : sizes_{size} {}

    void AddText(std::string_view text) {
        for (const char32_t character : DecodeUtf8(text)) letters.push_back({character, sizes_.back(), colors_.back()});
    }

    /// False for a tag that means nothing.
    bool AddTag(std::string_view tag) {
        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
        // The length is checked because a lone quote is both front and back.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);

        if (name == "color") return Open(colors_, ParseColor(value));
        // Relative to the label's size, not the enclosing tag's: +8 within +8 on 40 is still 48.
        if (name == "size") return Open(sizes_, ParseSize(value, sizes_.front()));
        if (name == "/color") return Close(colors_);
        if (name == "/size") return Close(sizes_);
        if (name == "br") AddText("\n");
        if (name == "icon") letters.push_back({0, sizes_.back(), {}, "icons/" + std::string(value) + ".svg"});
        // The one face is bold already.
        return name == "br" || name == "icon" || name == "b" || name == "/b";
    }

    std::vector<Letter> letters;

private:
    static bool Open(auto& stack, const auto& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }
    static bool Close(auto& stack) {
        // The bottom entry stays, so back() is valid even after a stray closing tag, which is
        // swallowed.
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    std::vector<float> sizes_;
    std::vector<std::optional<Color>> colors_{std::nullopt};
};

}  // namespace

std::vector<Letter> ParseText(std::string_view text, const TextStyle& style) {
    Parser parser(style.size);
    while (style.richText) {
        // Without a "<" the second search starts at npos and fails too, so a lone ">" is plain
        // text.
        const size_t close = text.find('>', text.find('<'));
        if (close == text.npos) break;
        // The last "<" before the ">" opens the tag. In "1 < 2 <b>" the first one stays text.
        const size_t open = text.rfind('<', close);
        parser.AddText(text.substr(0, open));
        const std::string_view tag = text.substr(open, close - open + 1);
        if (!parser.AddTag(tag.substr(1, tag.size() - 2))) parser.AddText(tag);
        text.remove_prefix(close + 1);
    }
    parser.AddText(text);
    return std::move(parser.letters);
}

}  // namespace vantorq
