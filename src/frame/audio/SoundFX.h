#pragma once

namespace vantorq {

/// The one-shot sound effects.
enum class SoundFX {
    None,
    Whoosh,
    Merge,
    Assemble,
    Notification,
    Pop,
    Coin,
    Tap,
    Brick,
    CarHit,
    RampBoost,
    CarWhooshes,
    ShiftGear,
    Explosion,
    TiresScreech
};

}  // namespace vantorq
