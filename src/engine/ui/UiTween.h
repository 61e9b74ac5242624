#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Color.h"

namespace vantorq {

class CanvasGroup;
class Graphic;
class Image;
class UiRect;

/// Tweens of UI. Each belongs to the component that it changes, so `Tween::StopAll(component)` stops it.
namespace UiTween {

Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween Tint(Graphic& graphic, Color color, float duration);
Tween Fill(Image& image, float fill, float duration);
/// To an anchored position.
Tween Move(UiRect& rect, Vec2 position, float duration);

}  // namespace UiTween
}  // namespace vantorq
