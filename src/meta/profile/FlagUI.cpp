/*
 * Pressing a flag moves the page's one shared highlight onto it, clears the highlight's offset and
 * stores the flag's index.
 */
#include "meta/profile/FlagUI.h"

#include "engine/ui/UiRect.h"
#include "frame/store/PreferenceManager.h"
#include "meta/profile/FlagPanelUI.h"

namespace vantorq {

void FlagUI::PressOP() {
    Node& highlight = *node().GetInParent<FlagPanelUI>()->Highlight;
    highlight.SetParentKeepingLocalPose(&node());
    UiRect::Of(highlight).SetAnchoredPosition({0, 0});
    PreferenceManager::SetPlayerFlagIndex(index);
}

}  // namespace vantorq
