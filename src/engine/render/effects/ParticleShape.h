#pragma once

namespace vantorq {

/// The pictures that a particle can show. All are white, to be coloured by the effect.
enum class ParticleShape { Glow, Disc, Square, Ring, Star, Sparkle, Smoke, Flame, Coin, Shard, Bolt, Shadow };

}  // namespace vantorq
