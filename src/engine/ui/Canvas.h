#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace vantorq {

class Camera;

/// The root of a tree of UI. Disabling it hides the tree and lets presses through while its components go on running.
/// A canvas inside another only adds that switch and, if it is given one, a sort order of its own.
class Canvas : public Component {
public:
    enum class Mode {
        /// Covers the screen, above every camera's picture. World positions are screen pixels.
        Overlay,
        /// Covers the screen from a plane in front of `camera`, so that nearer objects hide it.
        Camera,
        /// Stands in the world at its node's pose and scale, facing -z, for every camera that sees its layer.
        World
    };

    /// A canvas that covers the screen is at least this large; a longer screen makes it longer.
    static constexpr Vec2 kReferenceSize{1080, 1920};
    /// Screen pixels to a canvas unit.
    static float ScaleFactor();

    Mode mode = Mode::Overlay;
    Ref<Camera> camera;
    float planeDistance = 10;
    /// World mode: turned towards whichever camera draws it.
    bool facesCamera = false;
    /// Camera and World modes: never hidden by meshes.
    bool alwaysOnTop = false;
    /// For a root canvas that takes over the screen: while it is enabled, overlays of a lower order are hidden.
    bool exclusive = false;

    /// Higher orders are drawn later and pressed first.
    int SortOrder() const;
    void SetSortOrder(int order) { sortOrder_ = order; }
    bool HasOwnSortOrder() const { return sortOrder_.has_value(); }

    /// The outermost canvas at or above a node.
    static Canvas* RootOf(const Node& node);
    /// Sizes and places a root canvas for the present screen. It happens by itself, from waking on.
    void Fit();
    /// Keeps every canvas of Camera mode in front of its camera.
    static void FollowCameras();

    // Between a root canvas's own space and the screen; none where no camera sees the point.
    std::optional<Vec2> ToScreen(Vec2 point) const;
    std::optional<Vec2> FromScreen(Vec2 screenPoint) const;
    /// From a root canvas's own space to the world that `viewer` sees, or to screen pixels without one.
    Mat4 Matrix(const Camera* viewer) const;
    bool IsSeenBy(const Camera& viewer) const;

private:
    void Awake() override { Fit(); }
    void OnEnable() override;
    void OnDisable() override;
    const Camera* Viewer() const;

    std::optional<int> sortOrder_;
};

}  // namespace vantorq
