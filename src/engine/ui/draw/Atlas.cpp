/*
 * Packs glyphs and pictures into one square texture and remembers where each went. Glyph and
 * Picture look for a stored entry first, then for a kept drawing, and only then draw; Store finds
 * the room on a shelf of matching height. When no further shelf fits, the overflow flag is set,
 * and new shelves open again only after Clear.
 */
#include "engine/ui/draw/Atlas.h"

#include <bit>

#include "engine/render/pictures/Bitmap.h"
#include "engine/ui/text/Font.h"

namespace vantorq {
namespace {

constexpr int kSide = 2048;
constexpr int kShelfStep = 12;

Bitmap Halved(const Bitmap& image) {
    Bitmap half(image.width / 2, image.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const auto at = [&](int dx, int dy) { return glm::ivec4(image.At(2 * x + dx, 2 * y + dy)); };
            half.At(x, y) = (at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1)) / 4;
        }
    }
    return half;
}

// An SVG is drawn at the wanted side. A PNG is halved while its longer side is at least twice
// that, so 300 pixels for a side of 64 go to 150 and then 75, never below the side by halving.
Bitmap Load(const std::string& asset, int side) {
    if (asset.ends_with(".svg")) return Bitmap::FromSvgAsset(asset, side, side);
    Bitmap image = Bitmap::FromPngAsset(asset);
    while (std::max(image.width, image.height) >= 2 * side) image = Halved(image);
    return image;
}

/// With a clear pixel all round, so that filtering never reaches a neighbour.
Bitmap Framed(const Bitmap& image) {
    Bitmap framed(image.width + 2, image.height + 2);
    for (int y = 0; y < image.height; ++y)
        std::copy_n(&image.pixels[y * image.width], image.width, &framed.At(1, y + 1));
    return framed;
}

}  // namespace

Atlas::Atlas() : texture_({kSide, kSide}) {}

template <class Key>
template <class Draw>
const Atlas::Drawing& Atlas::Keep<Key>::Get(const Key& key, Draw draw) {
    if (const auto kept = current_.find(key); kept != current_.end()) return kept->second;
    // Moves the drawing over from the earlier generation without copying it, so it also survives
    // the next start over.
    if (auto earlier = earlier_.extract(key)) return current_.insert(std::move(earlier)).position->second;
    return current_.emplace(key, draw()).first->second;
}

const Atlas::Entry& Atlas::Glyph(char32_t character) {
    // The entry exists before anything is drawn, so one that comes out empty stays so and is not
    // tried again until Clear.
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    if (!isNew) return entry->second;
    const Drawing& drawing = glyphDrawings_.Get(character, [character] {
        const Font::GlyphField field = Font::MakeField(character);
        Bitmap image(field.width, field.height, kWhite);
        for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i].a = field.distances[i];
        return Drawing{std::move(image), field.area};
    });
    return entry->second = Store(drawing.image, drawing.area);
}

const Atlas::Entry& Atlas::Picture(const std::string& asset, float pixels, bool grey) {
    // Rounds up to a power of two: 33 to 64 pixels all share the picture of 64.
    const int side = std::bit_ceil(static_cast<unsigned>(Clamp(pixels, kSmallestPicture, largestPicture_)));
    const auto [entry, isNew] = pictures_.try_emplace({asset, side, grey});
    if (!isNew) return entry->second;
    const Drawing& drawing = pictureDrawings_.Get(entry->first, [&] {
        Bitmap image = Load(asset, side);
        if (grey) {
            for (Pixel& pixel : image.pixels) pixel.r = pixel.g = pixel.b = (pixel.r + 2 * pixel.g + pixel.b) / 4;
        }
        const Rect area{{}, Vec2(image.width, image.height)};
        return Drawing{std::move(image), area};
    });
    return entry->second = Store(drawing.image, drawing.area);
}

// Entries handed out before are destroyed here, so no reference to one may be held across this
// call.
void Atlas::Clear(unsigned largestPicture) {
    largestPicture_ = largestPicture;
    glyphs_.clear();
    pictures_.clear();
    glyphDrawings_.StartOver();
    pictureDrawings_.StartOver();
    shelves_.clear();
    top_ = 0;
    overflowed_ = false;
}

Atlas::Entry Atlas::Store(const Bitmap& image, Rect area) {
    if (image.pixels.empty()) return {};
    const Bitmap framed = Framed(image);
    // Rounds up to a multiple of the step so that similar heights share a shelf: 32 becomes 36.
    const int height = (framed.height + kShelfStep - 1) / kShelfStep * kShelfStep;
    // A new shelf starts out as full, which sends its first image into the branch below that gives
    // it a place.
    glm::ivec2& free = shelves_.try_emplace(height, kSide, 0).first->second;
    if (free.x + framed.width > kSide) {
        overflowed_ |= top_ + height > kSide;
        if (overflowed_) return {};
        free = {0, std::exchange(top_, top_ + height)};
    }
    texture_.Write(framed, free);
    const Vec2 corner = Vec2(free) + 1.f;
    free.x += framed.width;
    // The frame stays outside the coordinates. The lower left corner has the larger v, because
    // rows are stored from the top down.
    return {{(corner + Vec2(0, image.height)) / float{kSide}, (corner + Vec2(image.width, 0)) / float{kSide}}, area};
}

}  // namespace vantorq
