/*
 * Writes one row's two rewards and its look in a single call, which also records whether the row
 * is the active one.
 */
#include "screens/result/RankRewardViewer.h"

#include <fmt/core.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/economy/DiamondManager.h"
#include "frame/shared/Helper.h"

namespace vantorq {

void RankRewardViewer::SetVisibility(bool active, int hardCount, int softCount, Color panelColor, float visibility) {
    hardRewardText->SetText(fmt::format("+{}", hardCount));
    softRewardText->SetText("+$" + Helper::KFormat(softCount));
    group->alpha = active ? 1 : visibility;
    medalImage->node().SetActive(active);
    node().Get<Image>()->color = panelColor;
    // Shared by the whole list, so only the active row may write it; otherwise the last row filled
    // would win, whatever the player's place.
    if (active) DiamondManager::instance->diamondSpriteSpawnPos = hardRewardPanel;
    isActive = active;
}

}  // namespace vantorq
