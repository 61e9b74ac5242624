#pragma once

#include <cstdint>
#include <vector>

namespace vantorq {

/// The pair kerning in a font's GPOS table, which FreeType hands over but does not read.
class KerningTable {
public:
    KerningTable() = default;
    explicit KerningTable(std::vector<uint8_t> gpos);

    /// What to add to the left glyph's advance, in font units.
    int Between(unsigned leftGlyph, unsigned rightGlyph) const;

private:
    std::vector<uint8_t> gpos_;
    /// Where each kerning lookup begins.
    std::vector<size_t> lookups_;
};

}  // namespace vantorq
