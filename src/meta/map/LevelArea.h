#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace vantorq {

class Animator;
class Image;
class Label;
struct PlayerLevelData;

/// One level's node on the map.
class LevelArea : public Component {
public:
    static constexpr std::string_view kPathClip = "arrive";

    Ref<Image> areaImg, rewardImage, rankImg;
    Ref<Label> lvlText;
    Ref<Node> rewardFX, highlightImage;
    /// Draws the path that leads to the current level.
    Ref<Animator> pathAnim;

    /// `reward` is empty when the level holds none, and `rankSprite` when it wears no medal.
    void Init(const PlayerLevelData& record, const Sprite& areaSprite, const Sprite& reward,
              const Sprite& rankSprite = {});
    void RemoveRewardImage();
    int Level() const { return level_; }

private:
    int level_ = 0;
};

}  // namespace vantorq
