/*
 * Films a subject with virtual cameras and checks where the brain puts the real camera, the lens.
 * Film adds a camera that both follows and looks at the subject, and the brain carries the lens
 * over to the one added last. The lens is up to date only after a frame has run.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace vantorq {
namespace {

class VirtualCameraTest : public EngineTest {
protected:
    VirtualCameraTest() {
        lens.Add<Camera>();
        lens.Add<CameraBrain>();
    }

    VirtualCamera& Film(Vec3 offset) {
        auto& camera = Spawn().Add<VirtualCamera>();
        camera.follow = camera.lookAt = subject;
        camera.followOffset = offset;
        return camera;
    }
    float DegreesOffSubject() const { return Angle(lens.Forward(), subject.Position() - lens.Position()); }

    Node& lens = Spawn("Lens");
    Node& subject = Spawn("Subject", {5, 0, 100});
};

TEST_F(VirtualCameraTest, SwingsBehindATurningTargetWithinItsYawDamping) {
    Film({0, 0, -10}).yawDamping = 1;
    RunFrames();
    EXPECT_LT(Distance(lens.Position(), {5, 0, 90}), 1e-3f);

    subject.SetEuler({20, 90, 0});
    RunSeconds(0.15f);
    // Half of the 90 degree turn is made up after 0.15 s. The offset turns with the yaw alone: (0,
    // 0, -10) becomes (-10, 0, 0), and the pitch of 20 does not lift the camera.
    EXPECT_NEAR(lens.Euler().y, 45, 2);
    RunSeconds(1.5f);
    EXPECT_LT(Distance(lens.Position(), {-5, 0, 100}), 0.05f);
}

TEST_F(VirtualCameraTest, ABlendGoesRoundAMovingSubjectAndKeepsItInView) {
    Film({1, 2, 10});
    RunFrames();
    Film({0, 2, -10}).fieldOfView = 80;
    for (int frame = 0; frame < 65; ++frame) {
        RunFrames();
        // Both offsets are about 10.2 long. A straight blend between them would pass some 2 units
        // from the subject, so the distance shows that the path goes round it.
        ASSERT_NEAR(Distance(lens.Position(), subject.Position()), 10.2f, 0.2f);
        ASSERT_LT(DegreesOffSubject(), 1);
        // Moved after the checks, so that the lens is compared with the position that its frame
        // has seen.
        subject.SetPosition(subject.Position() + kForward * 2.f);
    }
    EXPECT_FALSE(lens.Get<CameraBrain>()->IsBlending());
    EXPECT_EQ(lens.Get<Camera>()->fieldOfView, 80);
}

}  // namespace

}  // namespace vantorq
