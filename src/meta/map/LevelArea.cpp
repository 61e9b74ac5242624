/*
 * Fills in one level's node from its record and the pictures that the map chose for it, and can
 * later take the reward away.
 */
#include "meta/map/LevelArea.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/data/PlayerData.h"

namespace vantorq {

void LevelArea::Init(const PlayerLevelData& record, const Sprite& areaSprite, const Sprite& reward,
                     const Sprite& rankSprite) {
    level_ = record.level;
    areaImg->sprite = areaSprite;
    lvlText->SetText(std::to_string(level_));
    highlightImage->SetActive(record.isActiveLevel);
    if (record.isActiveLevel) pathAnim->Play(kPathClip);

    // A level that is neither current nor locked shows no reward, even when it has a picture for
    // one.
    const bool showsReward = reward && (record.isActiveLevel || record.IsLocked());
    rewardImage->sprite = reward;
    rewardImage->node().SetActive(showsReward);
    rewardFX->SetActive(showsReward);

    rankImg->sprite = rankSprite;
    // An empty sprite hides the medal's node, so no blank image is left.
    rankImg->node().SetActive(static_cast<bool>(rankSprite));
}

void LevelArea::RemoveRewardImage() {
    rewardImage->node().SetActive(false);
    rewardFX->SetActive(false);
}

}  // namespace vantorq
