#pragma once

namespace vantorq {

/// The rarity of a catalogue car.
enum class Tier { Common = 1, Rare, Epic, Legendary };

}  // namespace vantorq
