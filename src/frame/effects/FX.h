/*
 * Names the effects that callers ask FXManager to play; it keys both its pools and its templates
 * by these values, and logs an error for one without a template.
 */
#pragma once

namespace vantorq {

/// The pooled particle effects.
enum class FX {
    ConfettiExplosion,
    Dust,
    DollarExplosion,
    Upgrade,
    HitFX,
    PoofFX,
    MuzzleFlash1,
    MuzzleFlash2,
    MuzzleFlashMini,
    SparkFX,
    Explosion,
    Powerup,
    SpeedUp,
    ShiftMerge,
    RocketExplosion,
    RocketSpawn,
    ShieldHit,
    CarSmoke,
    GateExplosion,
    WaterMuzzle,
    BubbleWaterExp,
    TumbleGroundCollExp,
    CarFireFX,
    BubbleModEffect,
    ConfettiSmall,
    Land_FireFX,
    SpinFX,
    SingleSlotItemSpawnEffect,
    SingleSlotItemClearEffect,
    MergeBoardItemDustEffect,
    XpBoosterEffect
};

}  // namespace vantorq
