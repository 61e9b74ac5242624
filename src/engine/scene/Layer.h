/*
 * Packs a set of layers into 32 bits, one for each layer, so that testing and combining sets takes
 * single bit operations.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace vantorq {

/// One of 32 groups of nodes that cameras, casts and contacts can tell apart. The game names them.
enum class Layer : uint8_t { Default = 0 };

inline constexpr int kLayerCount = 32;

class LayerMask {
public:
    constexpr LayerMask() = default;
    // Not explicit, so that a single layer can be passed where a mask is expected.
    constexpr LayerMask(Layer layer) : bits_(Bit(layer)) {}
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (Layer layer : layers) bits_ |= Bit(layer);
    }

    static constexpr LayerMask All() { return ~LayerMask{}; }

    constexpr bool Has(Layer layer) const { return (bits_ & Bit(layer)) != 0; }
    constexpr LayerMask operator~() const { return FromBits(~bits_); }
    constexpr LayerMask operator|(LayerMask other) const { return FromBits(bits_ | other.bits_); }
    constexpr LayerMask operator&(LayerMask other) const { return FromBits(bits_ & other.bits_); }

private:
    // Layer 3 gives 8. The layer must be below kLayerCount, as a shift by 32 or more is undefined.
    static constexpr uint32_t Bit(Layer layer) { return 1u << static_cast<int>(layer); }
    static constexpr LayerMask FromBits(uint32_t bits) {
        LayerMask mask;
        mask.bits_ = bits;
        return mask;
    }

    uint32_t bits_ = 0;
};

}  // namespace vantorq
