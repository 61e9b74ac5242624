#pragma once

#include "engine/scene/Component.h"
#include "frame/shared/PurchaseState.h"

namespace vantorq {

/// The merge screen's way to the wheel. Its face tells whether the next spin is free.
class SpinPanelButton : public Component {
public:
    Ref<Node> parent_free, parent_ad;

    /// `Owned` shows the free face, anything else the video face.
    void UpdateState(PurchaseState state);
    bool IsFree() const { return buttonState_ == PurchaseState::Owned; }

private:
    void Update() override;

    void SetLoadingState(bool isLoading);

    PurchaseState buttonState_ = PurchaseState::Unlocked;
    bool isAdLoading_ = false;
};

}  // namespace vantorq
