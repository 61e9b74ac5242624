#include "devtools/menu/DebugLevelSkip.h"

#include "devtools/ValueText.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "frame/data/Data.h"
#include "frame/flow/UIManager.h"
#include "frame/shared/Helper.h"
#include "frame/store/PreferenceManager.h"
#include "merge/car/CarModifier.h"
#include "race/drive/PlayerCar.h"
#include "track/level/LevelManager.h"

namespace vantorq {

namespace {

constexpr int kHighestSavedScore = 10000;

}  // namespace

void DebugLevelSkip::Init() {
    skipToLevel_ = LevelManager::instance->currentLevel;
    ModifySkipLevelCount(0);
}

void DebugLevelSkip::ModifySkipLevelCount(int step) {
    skipToLevel_ = std::max(1, Helper::SaturatingAdd(skipToLevel_, step));
    skipText->SetText(std::to_string(skipToLevel_));
    skipText->color = ValueText::ChangeColor(HasChanged());
}

bool DebugLevelSkip::HasChanged() const {
    return skipToLevel_ != LevelManager::instance->currentLevel;
}

void DebugLevelSkip::Apply() {
    if (!HasChanged()) return;
    RewriteLevelRecords();
    Data::SavePlayerData();
    LevelManager::multipleLevelsSkipped = true;
    PreferenceManager::SetFakeLevel(skipToLevel_);
    // Back on the first level the game starts as new, as the first level always does; the tutorial alone would keep a
    // store that shows later play, since it cannot tell this skip from a store that lost its level.
    if (skipToLevel_ == 1) PreferenceManager::DeleteAllButSettings();
    UIManager::instance->RestartLevel();
}

void DebugLevelSkip::RewriteLevelRecords() const {
    PlayerData& save = Data::playerData;
    const int score = std::clamp(PlayerCar().carModifier->TotalScore(), 1, kHighestSavedScore);
    for (int level = LevelManager::instance->currentLevel; level < skipToLevel_; ++level) {
        Log::Info("saving lvl : {}", level);
        save.ModifyPlayerLevelData(level, 1, score, false);
    }

    int highest = 0;
    for (const PlayerLevelData& record : save.playerLevelData) highest = std::max(highest, record.level);
    if (highest > skipToLevel_) Log::Info("highestLevel saved : {}, skip To level :  {}", highest, skipToLevel_);
    for (PlayerLevelData& record : save.playerLevelData) {
        if (record.level > skipToLevel_) record = {.level = record.level};
    }
    save.ModifyPlayerLevelData(skipToLevel_, 0, score, true);
}

}  // namespace vantorq
