/*
 * Turns curves into clip tracks by pairing each curve with a setter that writes its value to one
 * property of a target. PlayWhenShown then puts a finished clip on a node, with a helper that
 * stops it on disable.
 */
#include "content/panels/Tracks.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"

namespace vantorq {
namespace {

// Reads the position back and replaces one component, so an X and a Y track on the same node can
// play together without undoing each other.
Clip::Track Axis(Node& node, int axis, Curve curve) {
    return {std::move(curve), [&rect = UiRect::Of(node), axis](float value) {
                Vec2 position = rect.AnchoredPosition();
                position[axis] = value;
                rect.SetAnchoredPosition(position);
            }};
}

/// An animator that was switched off halfway would go on from there.
class Rewinder : public Component {
    void OnDisable() override {
        if (auto* animator = node().Get<Animator>()) animator->Stop();
    }
};

}  // namespace

Clip::Track tracks::Scale(Node& node, Curve curve) {
    return {std::move(curve), [&node](float scale) { node.SetScale(scale); }};
}

Clip::Track tracks::Turn(Node& node, Curve curve) {
    return {std::move(curve), [&node](float degrees) { node.SetLocalEuler({0, 0, degrees}); }};
}

Clip::Track tracks::X(Node& node, Curve curve) {
    return Axis(node, 0, std::move(curve));
}

Clip::Track tracks::Y(Node& node, Curve curve) {
    return Axis(node, 1, std::move(curve));
}

Clip::Track tracks::Alpha(CanvasGroup& group, Curve curve) {
    return {std::move(curve), [&group](float alpha) { group.alpha = alpha; }};
}

Animator& tracks::PlayWhenShown(Node& node, Clip clip) {
    auto& animator = node.Add<Animator>();
    // The name must be taken before the next line moves the clip away.
    animator.defaultClip = clip.name;
    animator.clips = {std::move(clip)};
    node.Add<Rewinder>();
    return animator;
}

}  // namespace vantorq
