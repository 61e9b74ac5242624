#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/core/Ray.h"
#include "engine/render/Environment.h"
#include "engine/scene/Component.h"

namespace vantorq {

class Texture;

/// Draws the scene as seen along its node's +z, while enabled. Screen points are pixels with y up.
class Camera : public Component {
public:
    /// What is behind the picture: the sky, `background`, or whatever earlier cameras drew.
    enum class Clear { Sky, Color, DepthOnly };

    /// The enabled camera that draws to the screen first; null if there is none.
    static Camera* Main();

    /// z is the distance in front of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    /// The point at `screen.z` in front of the camera.
    Vec3 ScreenToWorld(Vec3 screen) const;
    /// Starts on the near plane.
    Ray ScreenToRay(Vec2 screen) const;

    /// Of the target, or else of the screen.
    Vec2 PixelSize() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    /// From the bottom edge to the top.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height of an orthographic view, in world units.
    float orthographicSize = 5;
    /// Above 0: the lens is meant for this width / height, and on a narrower screen it widens to keep the sides in
    /// view.
    float designAspect = 0;
    /// Moves the picture without turning the camera; 1 is half the screen, y up.
    Vec2 lensShift;
    float nearClip = 0.3f;
    float farClip = 600;

    LayerMask cullingMask = LayerMask::All();
    /// By layer: a mesh wholly beyond this distance is not drawn. 0 leaves it to `farClip`.
    std::array<float, kLayerCount> cullDistances{};
    /// Over this many units short of its cull distance a mesh fades out, so that none pops in as the camera nears it.
    float cullFade = 0;
    /// Cameras draw in rising order.
    int depth = 0;
    Clear clear = Clear::Sky;
    Color background = kBlack;
    /// Light of its own in place of the scene's, for a view that weather must not touch.
    std::optional<Lighting> lighting;
    /// Draws into this (see Texture::Target) in place of the screen.
    std::shared_ptr<Texture> target;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the width and height of the view at that distance.
    Vec2 HalfExtent(float distance) const;
};

}  // namespace vantorq
