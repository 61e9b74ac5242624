#include "engine/ui/text/KerningTable.h"

#include <bit>
#include <optional>
#include <set>
#include <span>

namespace vantorq {
namespace {

/// A place in the table. All that kerning needs is big-endian words; beyond the end they read as 0.
struct Words {
    std::span<const uint8_t> bytes;
    size_t start = 0;

    unsigned operator[](size_t index) const {
        const size_t at = start + 2 * index;
        return at + 1 < bytes.size() ? bytes[at] << 8 | bytes[at + 1] : 0;
    }
    /// The place that a word points to, counted from here.
    Words Follow(size_t index) const { return {bytes, start + (*this)[index]}; }
};

constexpr unsigned kKernTag[] = {'k' << 8 | 'e', 'r' << 8 | 'n'};
constexpr unsigned kPairLookup = 2;
/// Most structures come in two formats: 1 lists glyphs one by one, 2 groups them.
constexpr unsigned kListFormat = 1;
/// The bit of a value format that stands for a change of advance.
constexpr unsigned kAdvanceBit = 4;

/// Of the ranges (first glyph, last glyph, value), the one that holds the glyph.
std::optional<size_t> FindRange(Words ranges, unsigned glyph) {
    for (size_t i = 0, at = 2; i < ranges[1]; ++i, at += 3) {
        if (ranges[at] <= glyph && glyph <= ranges[at + 1]) return at;
    }
    return std::nullopt;
}

std::optional<size_t> IndexInCoverage(Words coverage, unsigned glyph) {
    if (coverage[0] == kListFormat) {
        for (size_t i = 0; i < coverage[1]; ++i) {
            if (coverage[2 + i] == glyph) return i;
        }
    } else if (const auto at = FindRange(coverage, glyph)) {
        return coverage[*at + 2] + glyph - coverage[*at];
    }
    return std::nullopt;
}

size_t ClassOf(Words classes, unsigned glyph) {
    if (classes[0] == kListFormat) return glyph - classes[1] < classes[2] ? classes[3 + glyph - classes[1]] : 0;
    const auto at = FindRange(classes, glyph);
    return at ? classes[*at + 2] : 0;
}

/// Nothing when the subtable leaves the pair to the next one.
std::optional<int16_t> Adjustment(Words subtable, unsigned left, unsigned right) {
    const auto covered = IndexInCoverage(subtable.Follow(1), left);
    const unsigned leftFormat = subtable[2], rightFormat = subtable[3];
    if (!covered || !(leftFormat & kAdvanceBit)) return std::nullopt;

    // A pair's record has a word for each bit of the two formats.
    const size_t recordSize = std::popcount(leftFormat) + std::popcount(rightFormat);
    const size_t advance = std::popcount(leftFormat & (kAdvanceBit - 1));
    if (subtable[0] != kListFormat) {
        const size_t cell = ClassOf(subtable.Follow(4), left) * subtable[7] + ClassOf(subtable.Follow(5), right);
        return subtable[8 + cell * recordSize + advance];
    }
    const Words pairs = subtable.Follow(5 + *covered);
    for (size_t i = 0, at = 1; i < pairs[0]; ++i, at += 1 + recordSize) {
        if (pairs[at] == right) return pairs[at + 1 + advance];
    }
    return std::nullopt;
}

}  // namespace

KerningTable::KerningTable(std::vector<uint8_t> gpos) : gpos_(std::move(gpos)) {
    const Words header{gpos_};
    const Words features = header.Follow(3), lookups = header.Follow(4);
    // Every script names the same lookups again.
    std::set<size_t> found;
    for (size_t i = 0, at = 1; i < features[0]; ++i, at += 3) {
        if (features[at] != kKernTag[0] || features[at + 1] != kKernTag[1]) continue;
        const Words feature = features.Follow(at + 2);
        for (size_t use = 0; use < feature[1]; ++use) {
            const Words lookup = lookups.Follow(1 + feature[2 + use]);
            if (lookup[0] == kPairLookup) found.insert(lookup.start);
        }
    }
    lookups_.assign(found.begin(), found.end());
}

int KerningTable::Between(unsigned leftGlyph, unsigned rightGlyph) const {
    int total = 0;
    for (const size_t start : lookups_) {
        const Words lookup{gpos_, start};
        std::optional<int16_t> adjustment;
        for (size_t i = 0; i < lookup[2] && !adjustment; ++i) {
            adjustment = Adjustment(lookup.Follow(3 + i), leftGlyph, rightGlyph);
        }
        total += adjustment.value_or(0);
    }
    return total;
}

}  // namespace vantorq
