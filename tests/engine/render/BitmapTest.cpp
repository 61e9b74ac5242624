/*
 * Checks how a bitmap is halved: the averaging of pixels and the size that comes out for odd and
 * one-pixel sides.
 */
#include <gtest/gtest.h>

#include "engine/render/pictures/Bitmap.h"

namespace vantorq {
namespace {

TEST(Bitmap, HalvingTakesTheMeanOfEachSquareAndStopsAtOnePixel) {
    Bitmap stripes(5, 3);
    for (int y = 0; y < stripes.height; ++y) {
        // Each square of four holds two pixels of either stripe, so red is 255 / 2 rounded up to
        // 128 and alpha is (255 + 1) / 2 = 128. Red is not weighted by alpha.
        for (int x = 0; x < stripes.width; ++x) stripes.At(x, y) = x % 2 ? Pixel(255, 0, 0, 255) : Pixel(0, 0, 0, 1);
    }
    const Bitmap half = stripes.Halved();
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    EXPECT_EQ(half.At(0, 0), Pixel(128, 0, 0, 128));
    EXPECT_EQ(half.At(1, 0), Pixel(128, 0, 0, 128)) << "the odd last column is left out";

    struct Case {
        glm::ivec2 size, halved;
    };
    for (const Case& shape : {Case{{1, 1}, {1, 1}}, {{1, 6}, {1, 3}}, {{7, 1}, {3, 1}}, {{64, 64}, {32, 32}}}) {
        const Bitmap smaller = Bitmap(shape.size.x, shape.size.y, kWhite).Halved();
        EXPECT_EQ(glm::ivec2(smaller.width, smaller.height), shape.halved);
        EXPECT_EQ(smaller.At(0, 0), ToPixel(kWhite));
    }
}

}  // namespace
}  // namespace vantorq
