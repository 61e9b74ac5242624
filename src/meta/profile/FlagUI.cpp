#include "meta/profile/FlagUI.h"

#include "engine/ui/UiRect.h"
#include "frame/store/PreferenceManager.h"

namespace vantorq {

void FlagUI::PressOP() {
    Highlight->SetParentKeepingLocalPose(&node());
    UiRect::Of(*Highlight).SetAnchoredPosition({0, 0});
    PreferenceManager::SetPlayerFlagIndex(index);
}

}  // namespace vantorq
