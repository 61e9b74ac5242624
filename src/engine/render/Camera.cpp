/*
 * Converts between world space, screen pixels and clip space for a camera placed by its node's
 * draw pose. HalfExtent gives the size of the view at a distance, and both the point conversions
 * and ProjectionMatrix build on it, so that picking agrees with the picture. Enabled cameras sit
 * in a shared list that Main searches.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/pictures/Texture.h"
#include "engine/scene/ActiveList.h"

namespace vantorq {

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : ActiveList<Camera>::All()) {
        // Cameras with a target are passed over; among equal depths the earliest in the list wins.
        if (!camera->target && (!first || camera->depth < first->depth)) first = camera;
    }
    return first;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 local = ViewMatrix() * Vec4(point, 1);
    const Vec2 extent = HalfExtent(local.z);
    const Vec2 clip = Vec2(Ratio(local.x, extent.x), Ratio(local.y, extent.y)) + lensShift;
    return {(clip + 1.f) / 2.f * PixelSize(), local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    const Vec2 clip = Vec2(screen) / PixelSize() * 2.f - 1.f - lensShift;
    const Node::Pose pose = node().DrawPose();
    return pose.position + pose.rotation * Vec3(clip * HalfExtent(screen.z), screen.z);
}

Ray Camera::ScreenToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorld({screen, nearClip});
    // Two points under the same pixel give the direction, which holds for orthographic views too,
    // where the rays are parallel.
    return {origin, Normalized(ScreenToWorld({screen, farClip}) - origin)};
}

Vec2 Camera::PixelSize() const {
    // At least one pixel each way, so that the divisions by this size stay finite.
    return glm::max(target ? Vec2(target->Size()) : Screen::Size(), 1.f);
}

Mat4 Camera::ViewMatrix() const {
    const Node::Pose pose = node().DrawPose();
    return glm::translate(glm::mat4_cast(Inverse(pose.rotation)), -pose.position);
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 extent = HalfExtent(nearClip);
    const Vec2 low = -extent * (1.f + lensShift), high = extent * (1.f - lensShift);
    if (orthographic) return glm::ortho(low.x, high.x, low.y, high.y, nearClip, farClip);

    const Mat4 centred = glm::frustum(-extent.x, extent.x, -extent.y, extent.y, nearClip, farClip);
    // Applied after the projection, the shift is scaled by w, so the perspective divide leaves the
    // same offset at every depth.
    return glm::translate(Mat4(1), Vec3(lensShift, 0)) * centred;
}

Vec2 Camera::HalfExtent(float distance) const {
    const Vec2 pixels = PixelSize();
    const float aspect = pixels.x / pixels.y;
    const float height = orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView) / 2);
    // At 60 degrees and distance 10 the half height is 5.77. With a design aspect of 0.75 on a 540
    // by 960 screen (0.5625) it grows by 4/3 to 7.70, and the half width is 4.33, just as at 0.75.
    return Vec2(aspect, 1) * height * std::max(1.f, designAspect / aspect);
}

void Camera::OnEnable() {
    ActiveList<Camera>::Add(*this);
}

void Camera::OnDisable() {
    ActiveList<Camera>::Remove(*this);
}

}  // namespace vantorq
