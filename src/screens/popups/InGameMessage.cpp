/*
 * Plays a showing as two routines side by side: Pop scales the node in while Disappear lifts it
 * and, part way up, starts a second Pop that scales it out and deactivates it.
 */
#include "screens/popups/InGameMessage.h"

#include "engine/animation/Curve.h"
#include "engine/ui/Label.h"
#include "frame/shared/CurveManager.h"

namespace vantorq {
namespace {

constexpr float kPopSeconds = 0.5f;
constexpr float kQuickPopSeconds = 0.4f;
constexpr float kRiseSeconds = 2;
/// In canvas units a second.
constexpr float kRiseSpeed = 200;
/// How far into its rise a pop-up starts to pop out.
constexpr float kShownShare = 0.6f;

}  // namespace

void InGameMessage::SetActive(bool active, std::string title) {
    // Stored just once, because Disappear moves the node and a later reading would start the next
    // showing too high.
    if (!originalPosition_) originalPosition_ = node().LocalPosition();
    node().SetLocalPosition(*originalPosition_);
    node().SetActive(active);
    if (!active) return;
    StopAllRoutines();
    StartRoutine(Pop(kPopSeconds, true));
    StartRoutine(Disappear(kRiseSeconds));
    titleText->SetText(std::move(title));
}

Routine InGameMessage::Pop(float duration, bool up) {
    const Curve& curve = CurveManager::GetCurve(up ? CurveType::PopUp : CurveType::Logarithmic);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        node().SetScale(curve.Evaluate(up ? elapsed / duration : 1 - elapsed / duration));
        co_await NextFrame();
    }
    // The loop ends without sampling the curve's last point, so the exact final scale is set here.
    node().SetScale(up ? 1.f : 0.f);
    if (!up) SetActive(false, "");
}

Routine InGameMessage::Disappear(float duration) {
    // For a rise of 2 seconds the pop-out starts at 1.2 and takes 0.4, so the node is deactivated
    // before the rise is through.
    After(kShownShare * duration, [this] { StartRoutine(Pop(kQuickPopSeconds, false)); });
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        node().SetLocalPosition(node().LocalPosition() + kUp * (kRiseSpeed * Time::Delta()));
        co_await NextFrame();
    }
}

Routine InGameMessage::DisableAfter(float duration) {
    co_await Seconds(duration);
    co_await Pop(kPopSeconds, false);
}

}  // namespace vantorq
