/*
 * Holds a camera's conversions against each other for several lenses: a world point goes to the
 * screen, is compared with the result of the matrices, and is then found again along the ray
 * through that screen point.
 */
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace vantorq {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ScreenPointsRaysAndTheProjectionAgreeForEveryLens) {
    const std::function<void(Camera&)> lenses[] = {
        [](Camera&) {},
        [](Camera& camera) { camera.orthographic = true; },
        [](Camera& camera) {
            camera.lensShift = {0.1f, 0.4f};
        },
        [](Camera& camera) { camera.designAspect = 1; },
        [](Camera& camera) {
            camera.orthographic = true, camera.lensShift = {0, -0.5f};
        },
    };
    constexpr Vec3 kPoint{3, 1, 9};
    for (const auto& fit : lenses) {
        Camera& camera = Spawn("Camera", {1, 5, -4}).Add<Camera>();
        camera.node().SetEuler({20, 10, 0});
        fit(camera);

        const Vec2 screen = camera.WorldToScreen(kPoint);
        const Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(kPoint, 1);
        // Dividing by w gives -1 to 1 on each axis, which is stretched to 0 up to the picture's
        // size in pixels.
        EXPECT_LT(Distance(screen, (Vec2(clip) / clip.w + 1.f) / 2.f * camera.PixelSize()), 0.01f);
        const Ray ray = camera.ScreenToRay(screen);
        // An orthographic ray starts elsewhere for each screen point, so the distance is taken
        // from the ray's own origin.
        EXPECT_LT(Distance(ray.At(Distance(ray.origin, kPoint)), kPoint), 0.001f);
    }
}

}  // namespace
}  // namespace vantorq
