/*
 * Turns SVG and PNG assets into plain RGBA pixels, and can halve an image or write it out as PNG.
 * Both loaders read the whole asset, wrap its bytes in an SDL stream and pass what SDL_image
 * decodes to Adopt. Adopt converts it to one byte order and copies it, so a bitmap never depends
 * on SDL memory.
 */
#include "engine/render/pictures/Bitmap.h"

#include <algorithm>
#include <memory>

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"

namespace vantorq {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using SdlStream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the caller's bytes in place, so they must outlive it. The loaders declare the
// stream after the bytes, and it is therefore closed first.
SdlStream StreamOver(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

/// Takes over a surface that has just been loaded, or reports that it was not.
Bitmap Adopt(SDL_Surface* loaded, std::string_view name) {
    const SdlSurface original(loaded, SDL_FreeSurface);
    const SdlSurface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface);
    if (!rgba) {
        Log::Error("Cannot read the picture {}: {}", name, SDL_GetError());
        return {};
    }

    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // SDL may pad its rows, so each one is found by the pitch in bytes and copied by itself.
        const auto* row = reinterpret_cast<const Pixel*>(static_cast<const std::byte*>(rgba->pixels) + y * rgba->pitch);
        std::copy_n(row, bitmap.width, &bitmap.At(0, y));
    }
    return bitmap;
}

}  // namespace

Pixel ToPixel(Color color) {
    // The conversion to bytes cuts off the fraction, so adding a half rounds: 0.5 becomes 127.5,
    // then 128, while 1 becomes 255.5 and stays 255.
    return Vec4(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)) * 255.f + 0.5f;
}

Bitmap::Bitmap(int columns, int rows, Color fill)
    : width(columns), height(rows), pixels(columns * rows, ToPixel(fill)) {}

Bitmap Bitmap::FromSvgAsset(std::string_view name, int width, int height) {
    const auto svg = Assets::Read(name);
    if (!svg) return {};
    const SdlStream stream = StreamOver(*svg);
    return Adopt(stream ? IMG_LoadSizedSVG_RW(stream.get(), width, height) : nullptr, name);
}

Bitmap Bitmap::FromPngAsset(std::string_view name) {
    const auto png = Assets::Read(name);
    if (!png) return {};
    const SdlStream stream = StreamOver(*png);
    return Adopt(stream ? IMG_LoadPNG_RW(stream.get()) : nullptr, name);
}

Bitmap Bitmap::Halved() const {
    Bitmap half(std::max(width / 2, 1), std::max(height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        // The limits matter when a side is a single pixel: at height 1 both rows are 0, which then
        // counts twice.
        const int top = std::min(2 * y, height - 1), bottom = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int left = std::min(2 * x, width - 1), right = std::min(2 * x + 1, width - 1);
            // Summed as ints, as four bytes can reach 1020. Adding 2 before the division rounds:
            // 10, 10, 11 and 11 give 44 / 4 = 11.
            const glm::ivec4 sum = glm::ivec4(At(left, top)) + glm::ivec4(At(right, top)) +
                                   glm::ivec4(At(left, bottom)) + glm::ivec4(At(right, bottom));
            half.At(x, y) = (sum + 2) / 4;
        }
    }
    return half;
}

bool Bitmap::SavePng(const std::filesystem::path& path) const {
    // SDL only reads the pixels here.
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                                width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                             SDL_FreeSurface);
    // IMG_SavePNG returns 0 on success. An empty bitmap gives false and writes nothing.
    return surface && !pixels.empty() && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace vantorq
