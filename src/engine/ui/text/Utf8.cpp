/*
 * Converts text between UTF-8 bytes and code points, one pass each way. Both directions share
 * TrailingBytes: the encoder sizes a run with it, and the decoder refuses a run longer than its
 * character needs.
 */
#include "engine/ui/text/Utf8.h"

#include <bit>

namespace vantorq {
namespace {

int TrailingBytes(char32_t character) {
    return (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
}

bool IsUnicode(char32_t character) {
    const bool isSurrogate = character >= 0xd800 && character <= 0xdfff;
    return character <= 0x10ffff && !isSurrogate;
}

}  // namespace

// The leading ones of a byte say what it is: none a character by itself, one a continuation, more the start of a run.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    char32_t character = 0;
    int trailing = 0, missing = 0;
    for (const unsigned char byte : text) {
        const int ones = std::countl_one(byte);
        if (ones == 1) {
            if (missing == 0) continue;
            character = character << 6 | (byte & 0x3f);
            --missing;
        } else if (ones <= 4) {
            // The shift binds first, so the mask keeps the bits below the marker: 0xC3 has two
            // leading ones, which gives the mask 0x1f and the value 3.
            character = byte & 0x7f >> ones;
            missing = trailing = ones == 0 ? 0 : ones - 1;
        } else {
            missing = 0;
            continue;
        }
        // The bytes 0xC0 0x80 give 0 with one trailing byte, but 0 needs none, so they are left
        // out.
        if (missing == 0 && trailing == TrailingBytes(character) && IsUnicode(character)) characters += character;
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int trailing = TrailingBytes(character);
        // For two trailing bytes 0xff80 >> 2 is 0x3fe0, of which the cast keeps 0xe0.
        const unsigned lead = trailing == 0 ? 0 : 0xff80 >> trailing;
        text += static_cast<char>(lead | character >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
    }
    return text;
}

}  // namespace vantorq
