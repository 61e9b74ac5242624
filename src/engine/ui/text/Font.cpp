/*
 * Measures glyphs and builds their distance fields with FreeType, loading them unhinted at 64
 * pixels and dividing the results down to shares of the text's size. Advances, kerning and the cap
 * height are cached for the life of the program, while a field is computed anew on each call. The
 * faces behind them are opened on first use. Caches and faces are shared without a lock, so calls
 * must not overlap between threads.
 */
#include "engine/ui/text/Font.h"

#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"
#include "engine/ui/text/KerningTable.h"

namespace vantorq::Font {
namespace {

constexpr int kPixelSize = 64;
// 11 / 64 of 64 pixels is exactly 11, so the cast loses nothing.
constexpr int kMargin = static_cast<int>(kSpread * kPixelSize);
/// FreeType measures in sixty-fourths of a pixel.
constexpr float kUnit = 1.f / (64 * kPixelSize);

// The first call asks for the length, the second fills the buffer. A missing table comes back
// empty, which the kerning table reads as having no pairs.
std::vector<uint8_t> ReadTable(FT_Face face, FT_ULong tag) {
    FT_ULong length = 0;
    FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length);
    std::vector<uint8_t> table(length);
    if (FT_Load_Sfnt_Table(face, tag, 0, table.data(), &length) != 0) table.clear();
    return table;
}

// Closing the library also frees its faces, so they need no release of their own.
class Faces {
public:
    Faces() { FT_Init_FreeType(&library_); }
    ~Faces() { FT_Done_FreeType(library_); }

    /// Null when there is no font at all.
    FT_GlyphSlot Load(char32_t character, FT_Int32 flags = 0) {
        FT_Face face = Display();
        // A character that the fallback lacks too is loaded as its glyph 0, the font's sign for a
        // missing character.
        if (!face || FT_Get_Char_Index(face, character) == 0) face = Open(fallback_, "fonts/fallback.ttf");
        // The slot belongs to the face and is overwritten by the next load, so callers must read
        // it before they load again.
        return face && FT_Load_Char(face, character, flags | FT_LOAD_NO_HINTING) == 0 ? face->glyph : nullptr;
    }

    /// Only the display face is kerned.
    float Kerning(char32_t left, char32_t right) {
        const FT_Face face = Display();
        if (!face) return 0;
        if (!kerning_) kerning_.emplace(ReadTable(face, TTAG_GPOS));
        const int units = kerning_->Between(FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right));
        // At 1000 units per em, -50 units become -0.05.
        return static_cast<float>(units) / face->units_per_EM;
    }

private:
    FT_Face Display() { return Open(display_, "fonts/display.otf"); }

    FT_Face Open(std::optional<FT_Face>& face, std::string_view asset) {
        // An empty optional means not tried yet, a null face means failed. A font that cannot be
        // read is thus logged once and not tried again.
        if (face) return *face;
        if (FT_New_Face(library_, Assets::Path(asset).c_str(), 0, &face.emplace()) == 0) {
            FT_Set_Pixel_Sizes(*face, 0, kPixelSize);
        } else {
            Log::Error("cannot read the font {}", asset);
        }
        return *face;
    }

    FT_Library library_ = nullptr;
    std::optional<FT_Face> display_, fallback_;
    std::optional<KerningTable> kerning_;
};

Faces& TheFaces() {
    static Faces faces;
    return faces;
}

/// One axis of a distance transform: each cell takes the least squared distance on offer within the margin.
std::vector<float> SpreadAlong(const std::vector<float>& squares, int stride) {
    // Offers are read from `squares`, not from the running result, since squared distances do not
    // add up: 3 steps cost 9, but passed on cell by cell they would cost 1 + 1 + 1.
    std::vector<float> least = squares;
    // Reading across the end of a row is harmless, as only empty margin lies within reach there.
    for (int step = 1; step <= kMargin; ++step) {
        const size_t offset = static_cast<size_t>(step) * stride;
        const auto cost = static_cast<float>(step * step);
        for (size_t i = offset; i < least.size(); ++i) least[i] = std::min(least[i], squares[i - offset] + cost);
        for (size_t i = offset; i < least.size(); ++i)
            least[i - offset] = std::min(least[i - offset], squares[i] + cost);
    }
    return least;
}

/// Squared distances to the covered part. A partly covered pixel says how far its centre is from the edge.
std::vector<float> SquaredDistances(std::vector<float> coverage, int width) {
    // 4096 is well above 11² + 11² = 242, the largest sum that the two passes can add, so cells
    // out of reach stay clearly far.
    constexpr float kFar = kPixelSize * kPixelSize;
    // Coverage 0.25 gives 0.25 pixels, squared 0.0625. From one half upwards the centre counts as
    // covered and gives 0.
    for (float& cell : coverage) cell = cell == 0 ? kFar : std::pow(std::max(0.f, 0.5f - cell), 2.f);
    // Along the rows, then down the columns: a cell 3 columns and 4 rows away offers 9 + 16 = 25,
    // which is 5 pixels.
    return SpreadAlong(SpreadAlong(coverage, 1), width);
}

}  // namespace

float Advance(char32_t character) {
    static std::unordered_map<char32_t, float> advances;
    const auto [entry, isNew] = advances.try_emplace(character, 0);
    if (isNew) {
        // An advance of 2048 sixty-fourths is 32 pixels, or 0.5. A glyph that fails to load stays
        // cached as 0.
        if (const FT_GlyphSlot glyph = TheFaces().Load(character)) entry->second = glyph->advance.x * kUnit;
    }
    return entry->second;
}

float Kerning(char32_t left, char32_t right) {
    const auto isDigit = [](char32_t character) { return character >= U'0' && character <= U'9'; };
    if (isDigit(left) || isDigit(right)) return 0;
    static std::unordered_map<uint64_t, float> pairs;
    // The left character fills the upper half of the key, so AV and VA are separate entries.
    const auto [entry, isNew] = pairs.try_emplace(uint64_t{left} << 32 | right, 0);
    if (isNew) entry->second = TheFaces().Kerning(left, right);
    return entry->second;
}

float CapHeight() {
    static const float height = [] {
        const FT_GlyphSlot glyph = TheFaces().Load(U'H');
        return glyph ? glyph->metrics.horiBearingY * kUnit : 0;
    }();
    return height;
}

GlyphField MakeField(char32_t character) {
    const FT_GlyphSlot glyph = TheFaces().Load(character, FT_LOAD_RENDER);
    // A space has no bitmap and yields a field of width 0.
    if (!glyph || glyph->bitmap.width == 0) return {};
    const FT_Bitmap& bitmap = glyph->bitmap;

    GlyphField field{static_cast<int>(bitmap.width) + 2 * kMargin, static_cast<int>(bitmap.rows) + 2 * kMargin};
    const Vec2 topLeft(glyph->bitmap_left - kMargin, glyph->bitmap_top + kMargin);
    // Here y points up while rows run down. A bitmap of 40 rows whose top is 40 above the baseline
    // gets a field 62 high, from 51 down to -11 pixels.
    field.area = {(topLeft - Vec2(0, field.height)) / float{kPixelSize},
                  (topLeft + Vec2(field.width, 0)) / float{kPixelSize}};

    std::vector<float> coverage(static_cast<size_t>(field.width) * field.height);
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        for (unsigned x = 0; x < bitmap.width; ++x) {
            // Rows in the bitmap are `pitch` bytes apart, which may be more than its width. The
            // margin around it stays 0.
            coverage[(y + kMargin) * field.width + x + kMargin] = bitmap.buffer[y * bitmap.pitch + x] / 255.f;
        }
    }
    const std::vector<float> outside = SquaredDistances(coverage, field.width);
    // Inverted, the same transform measures how deep a covered pixel lies. This must wait until
    // `outside` has been taken.
    for (float& cell : coverage) cell = 1 - cell;
    const std::vector<float> inside = SquaredDistances(coverage, field.width);

    for (size_t i = 0; i < coverage.size(); ++i) {
        const float depth = (std::sqrt(inside[i]) - std::sqrt(outside[i])) / kMargin;
        // On the edge this gives 128, at 5.5 pixels outside 64, and from 11 pixels outside 0.
        field.distances.push_back(static_cast<uint8_t>(255 * Clamp01(0.5f + depth / 2) + 0.5f));
    }
    return field;
}

}  // namespace vantorq::Font
