/*
 * Makes the board's pictures of loose parts. Both kinds share one path: a still of the model is
 * taken at the sticker's size, retouched, and kept under a name made of treatment, type and level.
 */
#include "content/models/parts/PartStickers.h"

#include <unordered_map>

#include <fmt/core.h>

#include "content/kit/Palette.h"
#include "content/models/parts/PartModels.h"
#include "engine/core/EnumNames.h"
#include "engine/render/pictures/Contour.h"

namespace vantorq {
namespace {

constexpr float kInkWidth = 4.5f;
constexpr float kSilhouetteWidth = 13;

void Ink(Bitmap& picture) {
    AddContour(picture, kInkWidth, palette::kInk);
}

void Whiten(Bitmap& picture) {
    AddContour(picture, kSilhouetteWidth, kWhite);
    // Only the colour is replaced. The alpha stays, and with it the smooth edge of the contour.
    for (Pixel& pixel : picture.pixels) pixel = Pixel(255, 255, 255, pixel.a);
}

Sprite Picture(std::string_view treatment, void (*retouch)(Bitmap&), MergeType type, int level) {
    static std::unordered_map<std::string, TexturePtr> textures;
    std::string name = fmt::format("{} {} {}", treatment, EnumName(type), level);
    TexturePtr& texture = textures[name];
    if (!texture) {
        // A wheel fills its square, so it is made smaller to weigh the same as the others.
        const float fill = type == MergeType::Tires ? 0.8f : 0.85f;
        texture = Texture::OfStill({.models = {{LoosePartMesh(type, level)}}, .fill = fill, .retouch = retouch},
                                   ToInt(kStickerSize.x), ToInt(kStickerSize.y));
    }
    // The sprite holds a bare pointer. That works because the static map owns the textures and
    // never drops an entry.
    return {std::move(name), [picture = texture.get()] { return picture; }};
}

}  // namespace

Sprite PartSticker(MergeType type, int level) {
    return Picture("sticker", Ink, type, level);
}

Sprite PartSilhouette(MergeType type, int level) {
    return Picture("silhouette", Whiten, type, level);
}

}  // namespace vantorq
