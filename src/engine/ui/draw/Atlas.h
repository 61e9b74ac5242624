#pragma once

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "engine/render/gl/GlObjects.h"
#include "engine/render/pictures/Bitmap.h"
#include "engine/ui/Rect.h"

namespace vantorq {

/// The one texture that holds the UI's glyphs and icons, each added when it is first drawn.
class Atlas {
public:
    /// Empty for what could not be read or found no room.
    struct Entry {
        /// The texture coordinates of the lower left and upper right corners.
        Rect uv;
        /// A glyph's place from the pen, in shares of its size; a picture's proportions.
        Rect area;
    };

    /// In pixels across. The sizes are powers of two, so that a growing icon is not drawn anew on every frame.
    static constexpr unsigned kSmallestPicture = 32, kLargestPicture = 512;

    Atlas();

    const Entry& Glyph(char32_t character);
    /// Sharp enough to be shown `pixels` across.
    const Entry& Picture(const std::string& asset, float pixels, bool grey);
    const GlTexture& texture() const { return texture_; }

    bool HasOverflowed() const { return overflowed_; }
    /// Starts over, and keeps the pictures to come within that size.
    void Clear(unsigned largestPicture);

private:
    using PictureKey = std::tuple<std::string, int, bool>;

    /// What was drawn for a glyph or a picture, before it was stored.
    struct Drawing {
        Bitmap image;
        Rect area;
    };

    /// Drawings are kept for a while, since making them is what takes long, and a full atlas starts over with most
    /// of what it held. Those that a start over does not store again are dropped at the next.
    template <class Key>
    class Keep {
    public:
        template <class Draw>
        const Drawing& Get(const Key& key, Draw draw);
        void StartOver() { earlier_ = std::exchange(current_, {}); }

    private:
        std::map<Key, Drawing> current_, earlier_;
    };

    Entry Store(const Bitmap& image, Rect area);

    GlTexture texture_;
    std::unordered_map<char32_t, Entry> glyphs_;
    std::map<PictureKey, Entry> pictures_;
    Keep<char32_t> glyphDrawings_;
    Keep<PictureKey> pictureDrawings_;
    /// The next free corner on the shelf of each height, and where the next shelf begins.
    std::map<int, glm::ivec2> shelves_;
    int top_ = 0;
    unsigned largestPicture_ = kLargestPicture;
    bool overflowed_ = false;
};

}  // namespace vantorq
