#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "engine/spline/Spline.h"
#include "race/RaceTest.h"
#include "track/level/LevelManager.h"
#include "track/road/ChunkGenerator.h"
#include "track/road/TrackGenerator.h"

namespace vantorq {

/// The whole game at any level, with the showroom out of the way.
class TrackTest : public RaceTest {
protected:
    static LevelManager& Levels() { return *LevelManager::instance; }
    static Spline& RaceSpline() { return *TrackGenerator::instance->trackComputer; }

    /// Starts a race at that level and puts the player's car `distance` short of the first thing of that kind.
    template <class Kind>
    Ref<Kind> Approach(int level, float distance) {
        LaunchLevel(level);
        LineUp();
        HoldToStart();
        const Ref<Kind> thing = Scene::Find<Kind>();
        const SplineSample abreast = RaceSpline().Project(thing->node().Position());
        const float x = dot(thing->node().Position() - abreast.position, abreast.right);
        const SplineSample place = RaceSpline().Evaluate(abreast.percent - RaceSpline().PercentAt(distance));
        Car().node().SetPosition(place.Beside({x, 0.1f}));
        Car().node().SetRotation(place.Rotation());
        Car().rb->SetVelocity(place.forward * 50.f);
        Car().currentAcceleration = Car().MaxSpeed();
        return thing;
    }
};

}  // namespace vantorq
