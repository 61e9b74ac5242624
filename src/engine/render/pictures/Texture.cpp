#include "engine/render/pictures/Texture.h"

#include <unordered_map>

#include <fmt/core.h>

namespace vantorq {
namespace {

TexturePtr Shared(const std::string& name, Texture::Painter painter) {
    static std::unordered_map<std::string, TexturePtr> textures;
    TexturePtr& texture = textures[name];
    if (!texture) texture = Texture::Painted(std::move(painter));
    return texture;
}

}  // namespace

TexturePtr Texture::Svg(const std::string& asset, int width, int height) {
    return Shared(fmt::format("{} {}x{}", asset, width, height),
                  [=] { return Bitmap::FromSvgAsset(asset, width, height); });
}

TexturePtr Texture::Png(const std::string& asset) {
    return Shared(asset, [=] { return Bitmap::FromPngAsset(asset); });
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
    if (bitmap.pixels.empty()) bitmap = Bitmap(1, 1);
    size_ = {bitmap.width, bitmap.height};
    return bitmap;
}

}  // namespace vantorq
