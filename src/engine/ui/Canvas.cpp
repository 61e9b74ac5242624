/*
 * Relates canvas units to the screen and the world. Fit sizes a root canvas to the screen and
 * poses its node, and Matrix gives the transform as a viewer sees it. ToScreen and FromScreen are
 * opposites: plain arithmetic about the screen's center, except in World mode, where both go
 * through Matrix and the camera that Viewer picks.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/ActiveList.h"
#include "engine/ui/UiRect.h"

namespace vantorq {
namespace {

/// World units to a canvas unit, on a plane that fills the camera's view.
float UnitAt(const Camera& camera, float distance) {
    // If 1080 pixels span 10.8 world units at this distance, a pixel is 0.01, and a scale factor
    // of 2 makes a canvas unit 0.02.
    const float height =
        Distance(camera.ScreenToWorld({0, 0, distance}), camera.ScreenToWorld({0, Screen::Height(), distance}));
    return height / Screen::Height() * Canvas::ScaleFactor();
}

}  // namespace

float Canvas::ScaleFactor() {
    const Vec2 scale = Screen::Size() / kReferenceSize;
    // The smaller ratio lets the whole reference size fit: 1.5 and 1.2 give 1.2, and the spare
    // width becomes extra canvas units.
    return std::min(scale.x, scale.y);
}

int Canvas::SortOrder() const {
    if (sortOrder_) return *sortOrder_;
    const Canvas* above = node().Parent() ? node().Parent()->GetInParent<Canvas>() : nullptr;
    // Without an order of its own a canvas takes that of the one above, and so on up to 0.
    return above ? above->SortOrder() : 0;
}

Canvas* Canvas::RootOf(const Node& node) {
    Canvas* root = nullptr;
    for (const Node* step = &node; step; step = step->Parent()) {
        // The walk goes on to the top, so the outermost canvas wins over nearer ones.
        if (Canvas* canvas = step->Get<Canvas>()) root = canvas;
    }
    return root;
}

void Canvas::Fit() {
    // A World canvas keeps the pose it was given, and a nested one is carried by its root.
    if (mode == Mode::World || RootOf(node()) != this) return;
    UiRect& rect = UiRect::Of(*this);
    if (const Vec2 size = Screen::Size() / ScaleFactor(); size != rect.Size()) {
        rect.Place({.anchorMax = {0, 0}, .size = size});
    }

    const Camera* viewer = Viewer();
    const Vec3 center{Screen::Size() / 2.f, viewer ? planeDistance : 0};
    const float unit = viewer ? UnitAt(*viewer, planeDistance) : ScaleFactor();
    node().SetPosition(viewer ? viewer->ScreenToWorld(center) : center);
    node().SetRotation(viewer ? viewer->node().Rotation() : kNoRotation);
    // Dividing by the parent's scale makes the world scale come out as `unit`: 0.01 under a parent
    // of scale 2 is set as 0.005.
    node().SetScale(unit / (node().Parent() ? node().Parent()->WorldScale() : Vec3(1)));
}

void Canvas::FollowCameras() {
    for (Canvas* canvas : ActiveList<Canvas>::All()) {
        if (canvas->mode == Mode::Camera) canvas->Fit();
    }
}

std::optional<Vec2> Canvas::ToScreen(Vec2 point) const {
    // On a 1920 by 1080 screen at scale 1, the point {100, 0} lands on {1060, 540}.
    if (mode != Mode::World) return Screen::Size() / 2.f + point * ScaleFactor();
    const Camera* viewer = Viewer();
    if (!viewer) return std::nullopt;
    const Vec3 seen = viewer->WorldToScreen(Matrix(viewer) * Vec4(point, 0, 1));
    if (seen.z < viewer->nearClip || seen.z > viewer->farClip) return std::nullopt;
    return Vec2(seen);
}

std::optional<Vec2> Canvas::FromScreen(Vec2 screenPoint) const {
    if (mode == Mode::Camera && !(camera && camera->IsActiveAndEnabled())) return std::nullopt;
    if (mode != Mode::World) return (screenPoint - Screen::Size() / 2.f) / ScaleFactor();
    const Camera* viewer = Viewer();
    if (!viewer) return std::nullopt;
    const Ray ray = viewer->ScreenToRay(screenPoint);
    const Mat4 toCanvas = glm::inverse(Matrix(viewer));
    // In canvas space the canvas is the plane z = 0. The 0 in the fourth place keeps the canvas's
    // position out of the direction.
    const Ray local{toCanvas * Vec4(ray.origin, 1), toCanvas * Vec4(ray.direction, 0)};
    const float distance = Ratio(-local.origin.z, local.direction.z);
    // An origin at z -10 with direction z 0.5 meets the plane at 20. A plane behind the ray is
    // refused, and so is a NaN, thanks to the negated test.
    if (!(distance > 0)) return std::nullopt;
    return Vec2(local.At(distance));
}

Mat4 Canvas::Matrix(const Camera* viewer) const {
    const Vec2 center = Screen::Size() / 2.f;
    // With no viewer a canvas unit is measured in pixels about the screen's center.
    if (!viewer) return Compose({center, 0}, kNoRotation, Vec3(ScaleFactor()));
    const Quat facing = viewer->node().DrawPose().rotation;
    if (mode == Mode::Camera) {
        return Compose(viewer->ScreenToWorld({center, planeDistance}), facing, Vec3(UnitAt(*viewer, planeDistance)));
    }
    // Facing the camera replaces only the rotation; position and scale remain the node's.
    return facesCamera ? Compose(node().DrawPose().position, facing, node().WorldScale()) : node().DrawMatrix();
}

bool Canvas::IsSeenBy(const Camera& viewer) const {
    if (mode == Mode::Camera) return &viewer == camera;
    return mode == Mode::World && viewer.cullingMask.Has(node().GetLayer());
}

const Camera* Canvas::Viewer() const {
    if (mode != Mode::World) return mode == Mode::Camera ? camera.Get() : nullptr;
    // Several cameras may draw its layer while filming different places.
    const auto distanceOf = [&](const Camera* viewer) {
        return Distance(viewer->node().Position(), node().Position());
    };
    const Camera* nearest = nullptr;
    for (const Camera* viewer : ActiveList<Camera>::All()) {
        // Cameras with a target of their own are passed over, so they don't decide where the
        // pointer or a screen point falls.
        if (viewer->target || !IsSeenBy(*viewer)) continue;
        if (!nearest || distanceOf(viewer) < distanceOf(nearest)) nearest = viewer;
    }
    return nearest;
}

void Canvas::OnEnable() {
    ActiveList<Canvas>::Add(*this);
}

void Canvas::OnDisable() {
    ActiveList<Canvas>::Remove(*this);
}

}  // namespace vantorq
