/*
 * Scores the lanes across the road and answers the offset of the cheapest. Pick has Survey sweep
 * boxes down each lane for pickups and hazards, lets ForeseeSwings shorten the outlook of lanes
 * that swinging things will enter, then weighs the time until a crash against sideways movement,
 * taste and pickups. Both sweeps go through LookAlong, which follows the track's spline from just
 * behind the car. No result is kept between calls.
 */
#include "playtest/players/LanePicker.h"

#include <ranges>

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/spline/SplineProjector.h"
#include "frame/shared/Layers.h"
#include "frame/shared/Tags.h"
#include "playtest/players/Swing.h"
#include "race/drive/PlayerController.h"
#include "track/obstacles/Ramp.h"

namespace vantorq {
namespace {

/// A lane is looked down in straight stretches, which follow a bend closely enough.
constexpr float kStretch = 35;
/// What lies beyond only distracts from what must be dodged first.
constexpr float kFarthestLook = 165;
/// The room that the car wants, across and up.
constexpr Vec2 kHalfSize{1.6f, 1};
constexpr float kCarLength = 5;
constexpr float kEyeHeight = 0.7f;
/// The look begins this far behind the car's middle, so that it also sees what is alongside.
constexpr float kLookBehind = 6;
constexpr float kSecondsToCrossLane = 0.07f;

// What a lane costs.
constexpr float kCrashCost = 10;
constexpr float kCostPerUnitMoved = 0.06f;
// Settles a choice between similar lanes: one clear for 1 s costs 7.7 and one clear for 1.2 s
// costs 6.7, so a pickup in the first wins. Against an open lane it wins only if the hazard is
// more than 6 s away.
constexpr float kPickupWorth = 1.5f;

}  // namespace

float LanePicker::Offset() const {
    const SplineSample road = car_.projector->Result();
    return dot(car_.node().Position() - road.position, road.right);
}

template <class See>
void LanePicker::LookAlong(float offset, Vec2 halfSize, float seconds, See see) const {
    const Spline& track = *car_.projector->GetSpline();
    const float start = car_.Progress() * track.Length();
    const auto place = [&](float ahead) {
        return track.Evaluate(track.PercentAt(start + ahead)).Beside({offset, kEyeHeight});
    };

    // At 50 units a second and 1.6 s the reach is 80: boxes begin at -6, 29 and 64, and the last
    // ends at 99.
    const float reach = Clamp(car_.Speed() * seconds, kStretch, kFarthestLook);
    for (float ahead = -kLookBehind; ahead < reach; ahead += kStretch) {
        const Vec3 from = place(ahead), way = place(ahead + kStretch) - from;
        // Neighbouring boxes meet, so one thing can be reported twice; `see` must bear that, as
        // taking a minimum does.
        for (const Collider* thing : Physics::OverlapBox(from + way / 2.f, {halfSize, kStretch / 2}, LookRotation(way),
                                                         ~LayerMask{Layers::kChunk, Layers::kGhost})) {
            const float distance = ahead + dot(thing->node().Position() - from, Normalized(way));
            if (distance >= -kCarLength) see(*thing, distance);
        }
    }
}

float LanePicker::Pick(Taste taste) const {
    Outlooks outlooks;
    for (int lane = 0; lane < kLaneCount; ++lane) outlooks[lane] = Survey(LaneOffset(lane), taste.lookAheadSeconds);
    // Must follow the surveys, which overwrite whole outlooks.
    ForeseeSwings(outlooks, taste.lookAheadSeconds);

    const float offset = Offset();
    // An offset of 2 rounds to one lane right of the middle, number 5; a car beyond the outer
    // lanes counts as in the outermost.
    const int own = std::clamp(RoundToInt(offset / kLaneSpacing) + kLaneCount / 2, 0, kLaneCount - 1);
    const auto cost = [&](int lane) {
        // The lanes on the way must stay clear until the car has crossed them.
        float clearFor = outlooks[lane].clearFor;
        for (int crossed = std::min(own, lane) + 1; crossed < std::max(own, lane); ++crossed) {
            // From lane 4 to lane 7, lane 5 must stay clear for 0.21 s and lane 6 for 0.28 s.
            const float passedAfter = (std::abs(crossed - own) + 2) * kSecondsToCrossLane;
            if (outlooks[crossed].clearFor < passedAfter) clearFor = std::min(clearFor, outlooks[crossed].clearFor);
        }
        // The 0.3 keeps the cost finite when a crash is due at once: about 33 then, 7.7 when it is
        // a second away.
        return kCrashCost / (clearFor + 0.3f) + kCostPerUnitMoved * std::abs(LaneOffset(lane) - offset) +
               taste.insistence * std::abs(LaneOffset(lane) - taste.favourite) -
               (outlooks[lane].hasPickup ? kPickupWorth : 0);
    };
    return LaneOffset(std::ranges::min(std::views::iota(0, kLaneCount), {}, cost));
}

LanePicker::Outlook LanePicker::Survey(float offset, float seconds) const {
    Outlook outlook;
    LookAlong(offset, kHalfSize, seconds, [&](const Collider& thing, float distance) {
        if (thing.node().HasTag(Tags::kCollectible)) outlook.hasPickup |= distance > 0;
        // Where a swinging thing hangs now says little about where the car will meet it, so those
        // are left to ForeseeSwings.
        if (IsHazard(thing) && !Swing::IsSwung(thing)) {
            outlook.clearFor = std::min(outlook.clearFor, SecondsUntil(thing, distance));
        }
    });
    return outlook;
}

void LanePicker::ForeseeSwings(Outlooks& outlooks, float seconds) const {
    constexpr Vec2 kWholeRoad{12, 12};
    constexpr float kHeadroom = 2.5f, kBerth = 2;
    LookAlong(0, kWholeRoad, seconds, [&](const Collider& thing, float distance) {
        if (!Swing::IsSwung(thing)) return;
        const SplineSample road = car_.projector->GetSpline()->Project(thing.node().Position());
        const float arrival = Ratio(std::max(0.f, distance), car_.Speed());
        for (Vec3 point : Swing::PointsIn(thing, arrival)) {
            if (dot(point - road.position, road.up) > kHeadroom) continue;
            for (int lane = 0; lane < kLaneCount; ++lane) {
                // A point over the road's middle blocks three lanes, those at -1.5, 0 and 1.5.
                if (std::abs(dot(point - road.position, road.right) - LaneOffset(lane)) > kBerth) continue;
                outlooks[lane].clearFor = std::min(outlooks[lane].clearFor, arrival);
            }
        }
    });
}

bool LanePicker::IsHazard(const Collider& thing) const {
    const Node& node = thing.node();
    if (node.IsWithin(car_.node()) || node.GetLayer() == Layers::kNoCollCar || node.GetInParent<Ramp>()) return false;
    // Whatever is solid counts; a trigger counts only as the tagged part of a dangerous obstacle.
    if (!thing.IsTrigger()) return true;
    const auto* obstacle = node.GetInParent<Obstacle>();
    return obstacle && obstacle->isDangerous && node.HasTag(Tags::kObstacle);
}

float LanePicker::SecondsUntil(const Collider& thing, float distance) const {
    constexpr float kSlowestApproach = 4;
    const RigidBody* body = thing.AttachedBody();
    const float itsSpeed = body ? dot(body->Velocity(), car_.node().Forward()) : 0;
    // At 50 units a second, a thing 45 ahead that moves away at 30 is 2 s off, and one that comes
    // on at 30 is 0.5 s off. The slowest approach keeps the time finite for things that match or
    // outrun the car.
    return std::max(0.f, distance - kCarLength) / std::max(car_.Speed() - itsSpeed, kSlowestApproach);
}

}  // namespace vantorq
