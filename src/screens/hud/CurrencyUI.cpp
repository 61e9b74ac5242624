/*
 * Switches the bar's canvas on or off, at once or with an animation.
 */
#include "screens/hud/CurrencyUI.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"

namespace vantorq {

void CurrencyUI::SetActive(bool activate, bool force) {
    constexpr float kDisappearSeconds = 1;
    // Drops a pending switch-off, which would otherwise hide a bar that was reopened within that
    // second.
    StopAllRoutines();
    Canvas& canvas = *node().Get<Canvas>();
    if (force) {
        canvas.SetEnabled(activate);
    } else if (activate) {
        canvas.SetEnabled(true);
        appearAnim->Play(kAppearClip);
    } else {
        appearAnim->Play(kDisappearClip);
        After(kDisappearSeconds, [&canvas] { canvas.SetEnabled(false); });
    }
}

}  // namespace vantorq
