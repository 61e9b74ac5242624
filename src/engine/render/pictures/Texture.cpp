/*
 * Creates textures that hold the source of their picture and, once known, its size, but not the
 * pixels. A painted one starts at size zero, and Paint fills in the real size whenever it runs.
 */
#include "engine/render/pictures/Texture.h"

#include <unordered_map>

#include <fmt/core.h>

namespace vantorq {

TexturePtr Texture::Svg(const std::string& asset, int width, int height) {
    // Keeps a reference to each texture, so they live until the program ends. The size is part of
    // the key.
    static std::unordered_map<std::string, TexturePtr> textures;
    TexturePtr& texture = textures[fmt::format("{} {}x{}", asset, width, height)];
    if (!texture) texture = Painted([=] { return Bitmap::FromSvgAsset(asset, width, height); });
    return texture;
}

TexturePtr Texture::Painted(Painter painter) {
    return std::make_shared<Texture>(std::move(painter), glm::ivec2());
}

TexturePtr Texture::OfStill(Still still, int width, int height) {
    return std::make_shared<Texture>(std::move(still), glm::ivec2(width, height));
}

TexturePtr Texture::Target(int width, int height) {
    return std::make_shared<Texture>(std::monostate(), glm::ivec2(width, height));
}

glm::ivec2 Texture::Size() const {
    if (size_.x == 0 && std::holds_alternative<Painter>(source_)) Paint();
    return size_;
}

Bitmap Texture::Paint() const {
    Bitmap bitmap = std::get<Painter>(source_)();
    // A width of at least 1 also tells Size that the painter has run.
    if (bitmap.pixels.empty()) bitmap = Bitmap(1, 1);
    size_ = {bitmap.width, bitmap.height};
    return bitmap;
}

}  // namespace vantorq
