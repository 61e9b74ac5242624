/*
 * Follows a string from markup to placed letters: tags become the size and colour of each letter,
 * broken UTF-8 is filtered out, and a layout gives the letters positions inside a rectangle. The
 * markup tests call ParseText directly, while spacing and fitting are read from a finished
 * TextLayout.
 */
#include <gtest/gtest.h>

#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/Utf8.h"

namespace vantorq {
namespace {

// The base size is 40, so +20 gives 60 and 50% gives 20. Each text must leave exactly one letter,
// so a tag that leaks into the text fails the count. The last case shows that closing tags with
// nothing to close are swallowed.
TEST(Text, MarkupSetsTheLookOfTheLettersInsideIt) {
    const std::tuple<const char*, float, std::optional<Color>> cases[] = {
        {"<color=green>a", 40, ParseColor("green")},
        {"<color=\"red\">a</color>", 40, kRed},
        {"<color=#00ff00><color=red></color>a", 40, kGreen},
        {"<size=10>a", 10, {}},
        {"<size=+20>a", 60, {}},
        {"<size=50%>a", 20, {}},
        {"</size></color><size=-5></size>a", 40, {}},
    };
    for (const auto& [text, size, color] : cases) {
        const std::vector<Letter> letters = ParseText(text, {.size = 40});
        ASSERT_EQ(letters.size(), 1u) << text;
        EXPECT_EQ(letters[0].size, size) << text;
        EXPECT_EQ(letters[0].color, color) << text;
    }
}

TEST(Text, WhatIsNoTagStaysInTheText) {
    // These texts are plain ASCII, so one letter per byte means that nothing was taken for a tag.
    for (const std::string_view text : {"1 < 2 > 0", "<color=plaid>", "<size=>", "a<", "><>"}) {
        EXPECT_EQ(ParseText(text, {}).size(), text.size()) << text;
    }
}

TEST(Text, BrokenUtf8IsDroppedAndTheRestSurvives) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("a\xff\x80é\xe2\x82€🏁")), "aé€🏁");
    // Only the two spaces survive, because a bad sequence is dropped whole and leaves no
    // replacement character.
    EXPECT_EQ(DecodeUtf8("\xc0\x80 \xed\xa0\x80 \xf7\xbf\xbf\xbf"), U"  ") << "overlong, a surrogate, beyond Unicode";
}

TEST(Text, LettersThatNestStandCloserAndDigitsDoNot) {
    // The distance between the two pens includes the closing up of the pair, which the width of
    // one letter would not show.
    const auto step = [](std::string_view pair) {
        const TextLayout layout(pair, {.size = 100}, {});
        return layout.letters[1].pen.x - layout.letters[0].pen.x;
    };
    EXPECT_LT(step("AV"), step("AH") - 3);
    EXPECT_LT(step("To"), step("Th") - 3);
    EXPECT_FLOAT_EQ(step("7."), step("70"));
}

TEST(Text, ALongTextShrinksOrWrapsIntoItsRectangle) {
    const Rect area{{0, 0}, {300, 200}};
    const char* text = "DRAG THE TIRE ONTO YOUR CAR TO FIT IT";
    const TextLayout shrunk(text, {.size = 80}, area), wrapped(text, {.size = 80, .wrap = true}, area);
    for (const TextLayout* layout : {&shrunk, &wrapped}) {
        // A negative inset widens the area by a hundredth, so rounding at the edge does not fail
        // the check.
        EXPECT_TRUE(area.Inset(-0.01f).Contains(layout->bounds.min) && area.Inset(-0.01f).Contains(layout->bounds.max));
    }
    EXPECT_GT(wrapped.letters[0].letter.size, 2 * shrunk.letters[0].letter.size);
}

}  // namespace
}  // namespace vantorq
