/*
 * Fills the map with the page of levels around the current one. Init() gathers the nodes, numbers
 * them in the order found, and gives each the pictures that fit its record and its reward. Levels
 * past the end of the table get a row made up on the spot. The league badges are set from the
 * current level's chapter.
 */
#include "meta/map/LevelMap.h"

#include "frame/data/Data.h"
#include "frame/data/LevelData.h"
#include "frame/data/PlayerData.h"
#include "frame/store/PreferenceManager.h"
#include "meta/map/LevelArea.h"
#include "meta/map/LevelMapLeagueView.h"
#include "track/level/LevelManager.h"

namespace vantorq {
namespace {

/// The level number and the records are saved apart. Should the records be missing, the number still holds.
PlayerLevelData RecordOf(int level, int currentLevel) {
    PlayerLevelData record = Data::playerData.GetPlayerLevelData(level);
    record.isActiveLevel = level == currentLevel;
    // Only this copy gets the rank, so that a level already behind the player is not drawn as
    // locked.
    if (level < currentLevel && record.IsLocked()) record.bestRank = 1;
    return record;
}

}  // namespace

void LevelMap::Init(int currentLevel) {
    instance = this;
    const auto found = node().GetAllInChildren<LevelArea>(Search::IncludeInactive);
    areas_.assign(found.begin(), found.end());
    SetUpLevelAreas(currentLevel);
    AssignLeagueImages(currentLevel);
}

void LevelMap::RemoveRewardImage(int level) {
    for (LevelArea* area : areas_) {
        if (area->Level() == level) area->RemoveRewardImage();
    }
}

Sprite LevelMap::GetUnlockableSprite(RewardType type) const {
    const auto match = std::ranges::find(unlockableSprites, type, &UnlockableInfo::type);
    return match == unlockableSprites.end() ? Sprite{} : match->image;
}

void LevelMap::SetUpLevelAreas(int currentLevel) {
    // An empty page would make the division below divide by zero.
    if (areas_.empty()) return;
    const int pageSize = static_cast<int>(areas_.size());
    // The first level of the page. With 10 nodes, level 23 gives 22 / 10 * 10 + 1 = 21, and level
    // 20 still belongs to the page that starts at 11.
    int level = (currentLevel - 1) / pageSize * pageSize + 1;
    for (LevelArea* area : areas_) {
        const PlayerLevelData record = RecordOf(level, currentLevel);
        area->Init(record, GetSprite(record), GetUnlockableSprite(GetLevelData(level).viewReward));
        ++level;
    }
}

void LevelMap::AssignLeagueImages(int currentLevel) {
    const int league = LevelManager::instance->GetChapterIndex(currentLevel);
    league_from->SetUp(league);
    // Past the last league the view repeats that league, so no check is needed here.
    league_to->SetUp(league + 1);
}

Sprite LevelMap::GetSprite(const PlayerLevelData& record) const {
    // Tested first, since the current level's own record may still be locked.
    if (record.isActiveLevel) return sprite_unlocked;
    return record.IsLocked() ? sprite_locked : sprite_completed;
}

LevelData LevelMap::GetLevelData(int level) {
    // Levels count from 1 and rows from 0, so level 1 is row 0.
    const bool isListed = level >= 1 && level <= std::ssize(Data::allLevelData);
    return isListed ? Data::allLevelData[level - 1] : CreateLevelData(level);
}

std::vector<LevelData> LevelMap::CreateLevelDataArray(int length, int firstAreaLevel) {
    std::vector<LevelData> rows;
    for (int i = 0; i < length; ++i) rows.push_back(CreateLevelData(firstAreaLevel + i));
    return rows;
}

LevelData LevelMap::CreateLevelData(int level) {
    // Depends on the cars unlocked so far, not on the level, so the same level can give another
    // row later.
    const bool carsRemain = PreferenceManager::GetLastUnlockedCarIndex() < LevelManager::instance->maxCarIndex;
    return {level, carsRemain ? RewardType::Car : RewardType::None, RewardType::None, RewardType::None};
}

}  // namespace vantorq
