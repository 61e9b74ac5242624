#pragma once

#include <array>

#include "engine/core/Math.h"

namespace vantorq {

class Collider;
class PlayerController;

/// A careful player's eyes: looks down each lane of the road and picks the one to be in.
class LanePicker {
public:
    explicit LanePicker(const PlayerController& car) : car_(car) {}

    struct Taste {
        /// Where it would be with nothing in the way.
        float favourite = 0;
        /// What each unit away from there costs it; a crash in a second costs about 8.
        float insistence = 0.16f;
        float lookAheadSeconds = 1.6f;
    };

    /// An offset from the road's middle.
    float Pick(Taste taste) const;
    /// Where the car is now.
    float Offset() const;

private:
    static constexpr int kLaneCount = 9;
    static constexpr float kLaneSpacing = 1.5f;

    struct Outlook {
        /// Seconds until the car would hit something in this lane.
        float clearFor = 1e3f;
        bool hasPickup = false;
    };
    using Outlooks = std::array<Outlook, kLaneCount>;

    static float LaneOffset(int lane) { return (lane - kLaneCount / 2) * kLaneSpacing; }
    /// Calls `see(thing, distance)` for whatever is in a corridor along the road.
    template <class See>
    void LookAlong(float offset, Vec2 halfSize, float seconds, See see) const;
    Outlook Survey(float offset, float seconds) const;
    /// Blocks the lanes that swinging things will be in when the car gets to them.
    void ForeseeSwings(Outlooks& outlooks, float seconds) const;
    bool IsHazard(const Collider& thing) const;
    float SecondsUntil(const Collider& thing, float distance) const;

    const PlayerController& car_;
};

}  // namespace vantorq
