#include "meta/wheel/SpinPanelButton.h"

namespace vantorq {

void SpinPanelButton::UpdateState(PurchaseState state) {
    parent_free->SetActive(state == PurchaseState::Owned);
    parent_ad->SetActive(state != PurchaseState::Owned);
}

}  // namespace vantorq
