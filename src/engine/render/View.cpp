/*
 * Works out a camera's combined matrix and light, and takes from the matrix the six planes that
 * Sees tests boxes against.
 */
#include "engine/render/View.h"

#include "engine/render/Camera.h"

namespace vantorq {
namespace {

// The camera's own light wins over the environment's, and that over the defaults.
Lighting LightingFor(const Camera& camera) {
    const Environment* environment = Environment::Current();
    return camera.lighting.value_or(environment ? environment->lighting : Lighting());
}

}  // namespace

View::View(const Node::Pose& pose, const Mat4& projection, Vec2 pixels, const Lighting& light)
    : eye(pose),
      viewProjection(projection * glm::translate(glm::mat4_cast(Inverse(pose.rotation)), -pose.position)),
      pixelSize(pixels),
      lighting(light),
      upsideDown(projection[1][1] < 0) {
    // A visible point has each of x, y and z between -w and w, so the fourth row plus or minus
    // another gives a plane facing inward. Only signs are tested, so the planes need no
    // normalising.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[axis * 2] = rows[3] + rows[axis];
        planes_[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

View::View(const Camera& camera)
    : View(camera.node().DrawPose(), camera.target ? ForTexture(camera.ProjectionMatrix()) : camera.ProjectionMatrix(),
           camera.PixelSize(), LightingFor(camera)) {}

bool View::Sees(const Bounds& box) const {
    // Tests the corner furthest along each plane's normal; if even that is behind, the whole box
    // is.
    const Vec4 center(box.Center(), 1);
    const Vec3 half = box.Size() / 2.f;
    return std::ranges::all_of(planes_,
                               [&](Vec4 plane) { return dot(plane, center) + dot(glm::abs(Vec3(plane)), half) >= 0; });
}

Mat4 ForTexture(const Mat4& projection) {
    return glm::scale(Mat4(1), {1, -1, 1}) * projection;
}

Bounds Placed(const Bounds& box, const Mat4& placement) {
    const Vec3 center = placement * Vec4(box.Center(), 1), size = box.Size();
    Vec3 half;
    // A box 2 wide and 2 deep, turned 45 degrees about y, gets half sizes of about 1.41.
    for (int axis = 0; axis < 3; ++axis) half += glm::abs(Vec3(placement[axis])) * size[axis] / 2.f;
    return {center - half, center + half};
}

}  // namespace vantorq
