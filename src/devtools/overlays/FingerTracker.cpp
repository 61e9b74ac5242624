/*
 * Keeps a marker on the pointer, shrinks it while the pointer is held, and hides it during a long
 * hold or once the end scene is entered.
 */
#include "devtools/overlays/FingerTracker.h"

#include "engine/platform/Input.h"
#include "engine/ui/Image.h"
#include "frame/flow/Main.h"

namespace vantorq {

namespace {

constexpr float kPressedScale = 0.5f;
constexpr float kSecondsBeforeHiding = 0.5f;

}  // namespace

void FingerTracker::Awake() {
    instance = this;
    img_ = node().Get<Image>();
    if (removesItself) node().Destroy();
}

void FingerTracker::Update() {
    if (!isActive_) return;
    node().SetPosition(Vec3(Input::PointerPosition(), 0));
    // Closes a share of the remaining gap in each frame: at 0.02 s and a clickSpeed of 3 that is
    // 6%, so a press takes the scale from 1 to 0.97 first.
    node().SetScale(Lerp(node().Scale(), Vec3(Input::PointerHeld() ? kPressedScale : 1), Time::Delta() * clickSpeed));
    if (hideInactive) HideWhileHeld();
    if (Main::instance && Main::instance->enteredEndScene) node().SetActive(false);
}

void FingerTracker::HideWhileHeld() {
    timer_ = Input::PointerHeld() ? timer_ + Time::Delta() : 0;
    // Only the image is switched off, so Update keeps running and can show it again on release.
    img_->SetEnabled(timer_ <= kSecondsBeforeHiding);
}

}  // namespace vantorq
