/*
 * Stops game time while the panel is open and shows it at full size at once; closing restarts time
 * and shrinks the panel before its node goes inactive.
 */
#include "meta/offers/NosADPanel.h"

#include "engine/animation/Tween.h"
#include "frame/shared/TimeManager.h"

namespace vantorq {
namespace {

constexpr float kShrinkSeconds = 0.2f;

}  // namespace

void NosADPanel::Awake() {
    if (!instance) instance = this;
}

void NosADPanel::SetActive(bool active) {
    TimeManager::SetScale(active ? 0 : 1);
    // A shrink still running would go on to hide a panel that has just been reopened.
    Tween::StopAll(*parentObj);
    if (active) {
        node().SetActive(true);
        parentObj->SetScale(1);
    } else {
        Tween::Scale(*parentObj, 0, kShrinkSeconds).OnComplete([this] { node().SetActive(false); });
    }
}

}  // namespace vantorq
