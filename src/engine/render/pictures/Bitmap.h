#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace vantorq {

using Pixel = glm::u8vec4;

Pixel ToPixel(Color color);

/// Pixels in memory with straight alpha, in rows from the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows, Color fill = kClear);

    /// These two log an error and give an empty image when the picture cannot be read. An SVG keeps its proportions
    /// within the given size.
    static Bitmap FromSvgAsset(std::string_view name, int width, int height);
    static Bitmap FromPngAsset(std::string_view name);

    bool SavePng(const std::filesystem::path& path) const;
    /// Half as wide and half as high, but at least one pixel, each pixel the mean of the two by two that it covers
    /// (an odd last row or column is left out). Meant for premultiplied pixels, whose means keep their colours.
    Bitmap Halved() const;

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    Pixel At(int x, int y) const { return pixels[y * width + x]; }

    int width = 0, height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace vantorq
