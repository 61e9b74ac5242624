/*
 * Turns marked-up text into placed letters and icons and draws them. Drawing and measuring share
 * one cached layout: SetText drops it, while LayOut compares style and rectangle, which can change
 * without a call to the label. PlainText goes round the layout and parses the text afresh.
 */
#include "engine/ui/Label.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/Utf8.h"

namespace vantorq {

Label::Label() = default;
// Defined here because deleting the layout needs the whole of TextLayout, which the header only
// declares.
Label::~Label() = default;

void Label::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layout_.reset();
}

std::string Label::PlainText() const {
    std::u32string plain;
    bool hasIcon = false;
    for (const Letter& letter : ParseText(text_, style)) {
        if (letter.character) plain += letter.character;
        hasIcon |= !letter.character;
    }
    if (hasIcon) {
        // The spaces that set an icon off go with it.
        plain.erase(0, plain.find_first_not_of(U' '));
        // If only spaces surrounded the icons, nothing is left by now, and npos + 1 wraps to 0, a
        // valid place to erase from.
        plain.erase(plain.find_last_not_of(U' ') + 1);
        plain.erase(std::unique(plain.begin(), plain.end(), [](auto a, auto b) { return a == U' ' && b == U' '; }),
                    plain.end());
    }
    return EncodeUtf8(plain);
}

Rect Label::TextArea() const {
    const UiRect* rect = node().GetInParent<UiRect>();
    return LayOut(rect ? rect->Area() : Rect{}).bounds;
}

const TextLayout& Label::LayOut(Rect area) const {
    // A rebuild destroys the old layout, so a reference from an earlier call must not be kept
    // across this one.
    if (!layout_ || layout_->area != area || layout_->style != style) {
        layout_ = std::make_unique<TextLayout>(text_, style, area);
    }
    return *layout_;
}

void Label::Paint(Painter& painter, Rect area) const {
    const TextLayout& layout = LayOut(area);
    // Runs over the whole text before any ink is drawn, so that no letter's outline covers its
    // neighbour. The drop is a share of the letter's size.
    const auto backing = [&](float drop) {
        for (const auto& [letter, pen] : layout.letters) {
            if (!letter.character) continue;
            painter.Glyph(letter.character, pen - Vec2{0, drop * letter.size}, letter.size, style.outline,
                          style.outlineColor * kWhite.WithAlpha(color.a));
        }
    };
    // A shadow that drops no further than the outline is wide makes one shape with it: one pass draws both.
    if (style.shadow > style.outline) backing(style.shadow);
    // With an outline of 0.1, a shadow of 0.2 takes two passes, dropped by 0.2 and 0; a shadow of
    // 0.06 takes one, dropped by 0.03.
    if (style.outline > 0) backing(style.shadow > style.outline ? 0 : style.shadow / 2);

    for (const TextLayout::Placed& placed : layout.letters) {
        const Letter& letter = placed.letter;
        if (letter.character) {
            // A letter coloured by markup ignores the label's hue but still fades with it.
            const Color ink = letter.color ? *letter.color * kWhite.WithAlpha(color.a) : color;
            painter.Glyph(letter.character, placed.pen, letter.size, 0, ink);
        } else {
            painter.Picture(Sprite(letter.icon), placed.IconArea(), true, kWhite.WithAlpha(color.a));
        }
    }
}

}  // namespace vantorq
