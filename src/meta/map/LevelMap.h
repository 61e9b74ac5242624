#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "frame/shared/RewardType.h"

namespace vantorq {

class LevelArea;
class LevelMapLeagueView;
struct LevelData;
struct PlayerLevelData;

/// The picture of a kind of reward.
struct UnlockableInfo {
    RewardType type = RewardType::None;
    Sprite image;
};

/// The page of levels that holds the current one, between the badges of this league and the next.
class LevelMap : public Component {
public:
    static inline Ref<LevelMap> instance;

    /// The node of the current level, of one still ahead, and of one already placed in.
    Sprite sprite_unlocked, sprite_locked, sprite_completed;
    std::vector<UnlockableInfo> unlockableSprites;
    Ref<LevelMapLeagueView> league_from, league_to;

    void Init(int currentLevel);
    void RemoveRewardImage(int level);
    /// Empty for a kind without a picture.
    Sprite GetUnlockableSprite(RewardType type) const;

    /// Rows for levels beyond the table: each unlocks a car for as long as there are any left.
    static LevelData CreateLevelData(int level);
    static std::vector<LevelData> CreateLevelDataArray(int length, int firstAreaLevel);

private:
    void SetUpLevelAreas(int currentLevel);
    void AssignLeagueImages(int currentLevel);
    Sprite GetSprite(const PlayerLevelData& record) const;
    /// The level's row of the table, or one made up for a level beyond it.
    static LevelData GetLevelData(int level);

    std::vector<Ref<LevelArea>> areas_;
};

}  // namespace vantorq
