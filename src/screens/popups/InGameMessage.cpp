#include "screens/popups/InGameMessage.h"

#include "engine/animation/Curve.h"
#include "engine/ui/Label.h"
#include "frame/shared/CurveManager.h"

namespace vantorq {

void InGameMessage::SetActive(bool active, std::string title) {
    if (!originalPosition_) originalPosition_ = node().LocalPosition();
    node().SetLocalPosition(*originalPosition_);
    node().SetActive(active);
    if (!active) return;
    StopAllRoutines();
    StartRoutine(Pop(0.5f, true));
    StartRoutine(Disappear(2));
    titleText->SetText(std::move(title));
}

Routine InGameMessage::Pop(float duration, bool up) {
    const Curve& curve = CurveManager::GetCurve(up ? CurveType::PopUp : CurveType::Logarithmic);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        node().SetScale(curve.Evaluate(up ? elapsed / duration : 1 - elapsed / duration));
        co_await NextFrame();
    }
    node().SetScale(up ? 1.f : 0.f);
    if (!up) SetActive(false, "");
}

Routine InGameMessage::Disappear(float duration) {
    // In canvas units a second.
    constexpr float kRiseSpeed = 200;
    After(0.6f * duration, [this] { StartRoutine(Pop(0.4f, false)); });
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        node().SetLocalPosition(node().LocalPosition() + kUp * (kRiseSpeed * Time::Delta()));
        co_await NextFrame();
    }
}

Routine InGameMessage::DisableAfter(float duration) {
    co_await Seconds(duration);
    co_await Pop(0.5f, false);
}

}  // namespace vantorq
