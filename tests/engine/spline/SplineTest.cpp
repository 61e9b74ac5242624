/*
 * Checks paths and the components that live on them: projectors, positioners, followers and
 * meshes. Most tests shape a spline, move it or a node beside it, and compare places in the world
 * with ones worked out by hand or read from the spline itself. Projectors and positioners are read
 * without running a frame, since they have to answer for the latest shape at once. Followers and
 * meshes need frames to do their work.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplineMesh.h"
#include "engine/spline/SplinePositioner.h"
#include "engine/spline/SplineProjector.h"
#include "support/EngineTest.h"

namespace vantorq {
namespace {

const std::vector<Vec3> kStraight{{0, 0, 0}, {0, 0, 100}};
// The points are unevenly spaced, with gaps of 5 at the ends and far longer ones between, and both
// ends run along z. A second copy set at the last point therefore carries on in the same
// direction.
const std::vector<Vec3> kBend{{0, 0, 0}, {0, 0, 5}, {10, 2, 80}, {40, 0, 200}, {40, 0, 205}};

class SplineTest : public EngineTest {
protected:
    static Spline& SpawnSpline(std::vector<Vec3> points, Vec3 position = {}) {
        Spline& spline = Spawn("Spline", position).Add<Spline>();
        spline.SetLocalPoints(std::move(points));
        return spline;
    }
};

TEST_F(SplineTest, PercentIsAShareOfTheLengthHoweverThePointsAreSpaced) {
    const Path path(kBend);
    for (double percent = 0; percent < 0.99; percent += 0.01) {
        EXPECT_NEAR(Distance(path.Evaluate(percent).position, path.Evaluate(percent + 0.01).position),
                    path.Length() / 100, 0.01);
    }
    // Shares outside 0 to 1 are held to the ends of the path.
    EXPECT_EQ(path.Evaluate(-1).position, kBend.front());
    EXPECT_LT(Distance(path.Evaluate(2).position, kBend.back()), 1e-3);
}

TEST_F(SplineTest, DegeneratePathsGiveFiniteAnswers) {
    const Vec3 a{1, 2, 3}, b{1, 2, 9};
    // In turn: no points, one point, no length, doubled points, a path that turns back on itself,
    // and one straight up, where forward and up coincide and give no sideways direction.
    for (const auto& points : std::vector<std::vector<Vec3>>{{}, {a}, {a, a}, {a, a, b, b}, {a, b, a}, {a, a + kUp}}) {
        const Spline& spline = SpawnSpline(points);
        for (const SplineSample& sample : {spline.Evaluate(0.5), spline.Evaluate(NAN), spline.Project({5, 5, 5})}) {
            // One sum covers all four vectors, because a NaN or an infinity in any of them leaves
            // the sum not finite.
            EXPECT_TRUE(IsFinite(sample.position + sample.forward + sample.right + sample.up));
            EXPECT_TRUE(std::isfinite(sample.percent));
        }
    }
}

TEST_F(SplineTest, PathsKeepTheirShapesWhenJoined) {
    std::vector<Vec3> points = kBend;
    // The copy starts on the last point of the first piece, so the joined path also holds a
    // doubled point at the seam.
    for (Vec3 point : kBend) points.push_back(point + kBend.back());
    const Path piece(kBend), joined(points);
    for (float distance = 0; distance < piece.Length(); distance += 10) {
        EXPECT_LT(Distance(joined.At(piece.Length() + distance).position, piece.At(distance).position + kBend.back()),
                  0.02);
    }
}

TEST_F(SplineTest, AProjectorFindsThePlaceAbreastOfItsNodeAfterStepsAndLeaps) {
    Spline& spline = SpawnSpline(kBend, {100, 0, 0});
    spline.node().SetEuler({0, 30, 0});
    SplineProjector& projector = Spawn().Add<SplineProjector>();
    projector.SetSpline(&spline);
    // Small steps forward and back come first, then leaps from end to end, so an answer may not
    // depend on lying near the one before. The spline's node is moved and turned too, which makes
    // a mix-up of local and world space show.
    for (double percent : {0.1, 0.11, 0.105, 0.9, 0.0, 1.0}) {
        projector.node().SetPosition(spline.Evaluate(percent).Beside({7, 1}));
        EXPECT_NEAR(projector.Percent(), percent, 1e-4);
        EXPECT_LT(Distance(projector.Result().position, spline.Evaluate(percent).position), 0.02);
    }
}

TEST_F(SplineTest, ProjectorsAndPositionersFollowAChangeAtOnce) {
    Spline& spline = SpawnSpline(kStraight);
    SplineProjector& projector = Spawn("Car", {3, 0, 50}).Add<SplineProjector>();
    projector.SetSpline(&spline);
    SplinePositioner &byShare = Spawn().Add<SplinePositioner>(), &byDistance = Spawn().Add<SplinePositioner>();
    byShare.SetSpline(&spline);
    byShare.SetPercent(0.5);
    byDistance.SetSpline(&spline);
    byDistance.SetDistance(50);
    byDistance.SetOffset({2, 1});
    EXPECT_NEAR(projector.Percent(), 0.5, 1e-5);

    spline.SetLocalPoints({{0, 0, 0}, {0, 0, 200}});
    spline.node().SetPosition({0, 0, 10});
    // The car at z 50 is now 40 along a path that starts at z 10 and is 200 long, and 40 / 200 is
    // 0.2. The positioner set by share moves to 10 + 100, while the one set by distance stays 50
    // from the start, at 60.
    EXPECT_NEAR(projector.Percent(), 0.2, 1e-5);
    EXPECT_LT(Distance(byShare.node().Position(), {0, 0, 110}), 1e-3);
    EXPECT_LT(Distance(byDistance.node().Position(), {2, 1, 60}), 1e-3);
}

TEST_F(SplineTest, FollowersKeepTheirSpeedWithOrWithoutABody) {
    Spline& spline = SpawnSpline(kStraight);
    for (bool hasBody : {false, true}) {
        Node& node = Spawn();
        if (hasBody) node.Add<RigidBody>();
        SplineFollower& follower = node.Add<SplineFollower>();
        follower.speed = 60;
        follower.loops = true;
        follower.SetSpline(&spline);
        RunSeconds(2);
        // Two seconds at 60 make 120, which on a loop of 100 is 20. The tolerance leaves room for
        // one step of movement: 1 unit in a frame of 1/60 s, or 1.2 in a physics step of 1/50 s.
        EXPECT_LT(Distance(node.Position(), {0, 0, 20}), 1.3) << hasBody;
    }
}

TEST_F(SplineTest, AMeshCoversItsShareOfTheLatestShapeAndIsNotModelledUnseen) {
    Spline& spline = SpawnSpline(kStraight, {0, 5, 0});
    SplineMesh& mesh = Spawn().Add<SplineMesh>();
    int modelled = 0;
    mesh.shape = [&](MeshBuilder&, const PathSpan&) { ++modelled; };
    mesh.colliderProfiles = {{{-8, 0}, {8, 0}}};
    mesh.SetSpline(&spline);
    mesh.SetClipRange(0.5, 1);
    RunFrames();
    spline.SetLocalPoints({{0, 0, 0}, {0, 0, 400}});
    RunFrames();

    // The ray starts 1 above the road, which lies at height 5, and reaches 0.1 below it, so only a
    // surface at that height is hit.
    const auto isRoad = [](float x, float z) { return Physics::Raycast({x, 6, z}, -kUp, 1.1f).has_value(); };
    EXPECT_TRUE(isRoad(7, 390));
    EXPECT_FALSE(isRoad(9, 390));
    // This place was covered by the old shape, from 50 to 100, but the second half of the new one
    // runs from 200 to 400. A hit here would mean a stale collider.
    EXPECT_FALSE(isRoad(0, 75));
    const auto parts = mesh.node().GetAllInChildren<MeshRenderer>();
    ASSERT_EQ(parts.size(), 4);
    // Four parts share the 200 units, so the first spans 200 to 250 with its middle at 225. Its
    // bounds are known although its shape has not been modelled.
    EXPECT_NEAR(parts[0]->mesh->CullingBounds().Center().z, 225, 0.01);
    EXPECT_EQ(modelled, 0);

    Camera& camera = Spawn().Add<Camera>();
    // The view ends at 220, inside the first part and short of the second at 250, so gathering
    // models one part only.
    camera.farClip = 220;
    DrawList().Gather(camera, View(camera));
    EXPECT_EQ(modelled, 1);
}

}  // namespace
}  // namespace vantorq
