/*
 * Draws a contour round a single pixel and checks its reach in several directions.
 */
#include <gtest/gtest.h>

#include "engine/render/pictures/Contour.h"

namespace vantorq {
namespace {

TEST(Contour, RunsEvenlyRoundAShapeAndLeavesItAsItWas) {
    Bitmap picture(21, 21);
    picture.At(10, 10) = ToPixel(kRed);
    AddContour(picture, 5, kBlack);

    EXPECT_EQ(picture.At(10, 10), ToPixel(kRed));
    // With a width of 5, the pixel 3 across and 3 up is 4.2 away and covered, while 5 and 5 is 7.1
    // away and stays clear.
    for (const glm::ivec2& side : {glm::ivec2(1, 1), {1, -1}, {-1, 1}, {-1, -1}}) {
        EXPECT_EQ(picture.At(10 + 5 * side.x, 10), ToPixel(kBlack));
        EXPECT_EQ(picture.At(10 + 3 * side.x, 10 + 3 * side.y), ToPixel(kBlack));
        EXPECT_EQ(picture.At(10 + 5 * side.x, 10 + 5 * side.y).a, 0) << "the corners are round";
    }
}

}  // namespace
}  // namespace vantorq
