/*
 * Builds each UI tween from a getter and a setter, over a plain field through Field or over
 * accessor methods through Property.
 */
#include "engine/ui/UiTween.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace vantorq::UiTween {
namespace {

// Both closures refer to the field itself, not to a copy, so it has to live for as long as the
// tween runs.
template <class T>
Tween Field(const Object& owner, T& field, T to, float duration) {
    return Tween::To(
        owner, to, duration, [&field] { return field; }, [&field](T value) { field = value; });
}

// Writes through the setter, so whatever that does besides storing happens on each step. Getter,
// setter and target must agree on T, or its deduction fails.
template <class Owner, class T>
Tween Property(Owner& owner, T (Owner::*get)() const, void (Owner::*set)(T), T to, float duration) {
    return Tween::To(
        owner, to, duration, [&owner, get] { return (owner.*get)(); }, [&owner, set](T value) { (owner.*set)(value); });
}

}  // namespace

Tween Fade(CanvasGroup& group, float alpha, float duration) {
    return Field(group, group.alpha, alpha, duration);
}

Tween Fade(Graphic& graphic, float alpha, float duration) {
    return Field(graphic, graphic.color.a, alpha, duration);
}

Tween Tint(Graphic& graphic, Color color, float duration) {
    return Field(graphic, graphic.color, color, duration);
}

Tween Fill(Image& image, float fill, float duration) {
    return Property(image, &Image::Fill, &Image::SetFill, fill, duration);
}

Tween Move(UiRect& rect, Vec2 position, float duration) {
    return Property(rect, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, position, duration);
}

}  // namespace vantorq::UiTween
