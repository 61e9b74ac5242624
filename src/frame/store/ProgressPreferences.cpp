#include <charconv>

#include "engine/core/Log.h"
#include "frame/data/Data.h"
#include "frame/economy/MoneyManager.h"
#include "frame/store/Preference.h"
#include "frame/store/PreferenceManager.h"
#include "track/level/LevelManager.h"

// The keys of the economy, of progress through the levels and of the prize wheel. The store is a text file that anyone
// can edit, so a balance, price or level that play could never lead to reads as the nearest one that it could.
namespace vantorq::PreferenceManager {
namespace {

constexpr std::string_view kMiniLevelPrefix = "miniLevel_for_level_";

const Preference<float> kMoney{"Money"};
const Preference<int> kIncome{"Income", 1, IfAbsent::Write};
const Preference<int> kModCost{"ModCost"};
const Preference<int> kDiamond{"Diamond", 1};
const Preference<int> kFakeLevel{"fakeLevel", 1};
const Preference<int> kFailCount{"fail_count"};
const Preference<bool> kFirstFailed{"Last Game Failed", false, IfAbsent::Write};
const Preference<bool> kToRace{"To Race", false, IfAbsent::Write};
const Preference<int> kCarLevel{"carLevel", 1, IfAbsent::Write};
const Preference<int> kLastCarPurchaseLevel{"last_car_purchase_level", 1};
const Preference<int> kLastUnlockedCarIndex{"lastUnlockedCarIndex"};
const Preference<int> kFakeScore{"fake_score"};
const Preference<int> kLastPlayedLevel{"lastPlayedLevel", 1};
const Preference<int> kDragLevel{"drag_level", 1, IfAbsent::Write};
const Preference<int> kCurrentMileStone{"CurrentMileStone", 0, IfAbsent::Write};
const Preference<int> kNextMileStone{"NextMileStone"};
const Preference<float> kSliderValue{"SliderVal", 0, IfAbsent::Write};
const Preference<int> kRewardIndex{"RewardIndex", 1};
const Preference<float> kAmount{"Amount", 0, IfAbsent::Write};
const Preference<int> kTopSpeed{"top_speed", 75};
const PresenceFlag kSpinUnlocked{"spin_unlocked"};
const InvertedFlag kFreeSpin{{"Free Spin"}};

Preference<int> Price(MergeType type) {
    return {JoinKey("Inflation", type)};
}

Preference<int> IncomeModLevel(MergeType type) {
    return {JoinKey(type, "IncomeModLevel")};
}

Preference<int> MiniLevel() {
    return {JoinKey(kMiniLevelPrefix, LevelManager::instance->currentLevel), 1, IfAbsent::Write};
}

PresenceFlag SpentSpin(int level) {
    return {JoinKey("spinUsedAt_", level)};
}

/// Lessons that come only after the first level is won.
bool ShowsLaterLessons() {
    return IsFeverTutorialPlayed() || IsSpinUnlocked();
}

/// Whether the store holds anything but its level and the settings: the progress that a mend of the level keeps.
bool HoldsMoreThanItsLevel() {
    return PreferenceStore::Current().HasKeyIf(
        [](std::string_view key) { return key != kFakeLevel.key && !IsSetting(key); });
}

}  // namespace

float GetMoney() {
    const auto startMoney = [] { return static_cast<float>(Data::mainParameters.gameParameters.startMoney); };
    return std::max(kMoney.GetOrWrite(startMoney), 0.f);
}

void SetMoney(float money) {
    kMoney.Set(money);
}

int GetIncome() {
    return std::max(kIncome.Get(), 0);
}

void SetIncome(int income) {
    kIncome.Set(income);
}

int GetModCost() {
    return std::max(kModCost.GetOrWrite([] { return Data::mainParameters.gameParameters.modStartCost; }), 0);
}

void SetModCost(int cost) {
    kModCost.Set(cost);
}

int GetInflation(MergeType type) {
    return std::max(Price(type).GetOrWrite([] { return MoneyManager::instance->startCost; }), 0);
}

void SetInflation(int price, MergeType type) {
    Price(type).Set(price);
}

void IncreaseInflation(MergeType type) {
    SetInflation(Helper::SaturatingAdd(GetInflation(type), MoneyManager::instance->inflationRate), type);
}

int GetDiamond() {
    return std::max(kDiamond.Get(), 0);
}

void SetDiamond(int count) {
    kDiamond.Set(count);
}

int GetMaxIncomeModLevel(MergeType type) {
    return IncomeModLevel(type).Get();
}

void SetMaxIncomeModLevel(MergeType type, int level) {
    IncomeModLevel(type).Set(level);
}

int GetFakeLevel() {
    return std::clamp(kFakeLevel.Get(), 1, kHighestSavedLevel);
}

bool HasPlayedPastFirstLevel() {
    const PreferenceStore& store = PreferenceStore::Current();
    if (ShowsLaterLessons()) return true;
    // Only a won first level or the developer's level skip writes a level.
    return store.HasKey(kFakeLevel.key) && kFakeLevel.Find() != std::optional(1);
}

void MendFakeLevel(std::optional<int> savedLevel) {
    const PreferenceStore& store = PreferenceStore::Current();
    const std::optional<int> stored = kFakeLevel.Find();
    // Above the highest, a level still reads as the highest.
    if (stored > 1) return;
    const bool isLost = !store.HasKey(kFakeLevel.key) && !store.HeldUnreadable(kFakeLevel.key);
    const bool isFirst = stored == 1;
    const int level = std::clamp(savedLevel.value_or(1), 1, kHighestSavedLevel);

    std::string_view reason;
    if (!isLost && !isFirst) {
        reason = "holds no level that can be played";
    } else if (isLost && (level > 1 || ShowsLaterLessons())) {
        reason = "has lost its level but not the play past it";
    } else if (level > 1) {
        // The developer's skip back to the first level rewrites the save to match, so a later level there is play.
        reason = "holds the first level, though the player save is past it";
    } else if (isLost && !savedLevel && HoldsMoreThanItsLevel()) {
        // Every game writes its player save as its first level starts; a store without one that has lost its level
        // starts as new, as the first level does, but what it held is not given up unseen.
        reason = "has lost its level, and no player save tells of the play";
    } else {
        // A new player's store, or one that has not won the first level yet: that starts from a fresh board.
        return;
    }

    store.KeepCopy(reason);
    SetFakeLevel(level);
    // With nothing to show for play past it, the first level starts from a fresh board, as it always does.
    if (level == 1 && !ShowsLaterLessons()) {
        Log::Info("---- THE SAVED LEVEL IS MENDED TO 1, WHICH STARTS AS NEW ----");
    } else if (HoldsMoreThanItsLevel()) {
        Log::Info("---- THE SAVED LEVEL IS MENDED TO {}, AND THE REST OF THE PROGRESS KEPT ----", level);
    } else {
        Log::Info(
            "---- THE SAVED LEVEL IS MENDED TO {} FROM THE PLAYER SAVE; THE MONEY, PARTS AND LESSONS START AS NEW ----",
            level);
    }
}

void SetFakeLevel(int level) {
    kFakeLevel.Set(level);
}

void IncreaseFakeLevel() {
    SetFakeLevel(Helper::SaturatingAdd(GetFakeLevel(), 1));
}

int GetFailCount() {
    return kFailCount.Get();
}

void IncreaseFailCount() {
    kFailCount.Add(1);
}

void ClearFailCount() {
    kFailCount.Delete();
}

bool GetFirstFailed() {
    return kFirstFailed.Get();
}

void SetFirstFailed(bool failed) {
    kFirstFailed.Set(failed);
}

bool GetToRaceMode() {
    return kToRace.Get();
}

void SetToRaceMode(bool toRace) {
    kToRace.Set(toRace);
}

int GetCarLevel() {
    return std::clamp(kCarLevel.Get(), 0, kHighestSavedLevel);
}

void SetCarLevel(int level) {
    kCarLevel.Set(level);
}

int GetLastCarPurchaseLevel() {
    return std::max(kLastCarPurchaseLevel.Get(), 0);
}

void SetLastCarPurchaseLevel(int level) {
    kLastCarPurchaseLevel.Set(level);
}

int GetLastUnlockedCarIndex() {
    return kLastUnlockedCarIndex.Get();
}

void SetLastUnlockedCarIndex(int index) {
    kLastUnlockedCarIndex.Set(index);
}

int GetFakeScore() {
    return kFakeScore.Get();
}

int GetMiniLevelID() {
    return MiniLevel().Get();
}

void SetMiniLevelID(int id) {
    MiniLevel().Set(id);
}

void ResetMiniLevelIDs() {
    PreferenceStore::Current().DeleteKeysIf([](std::string_view key) {
        if (!key.starts_with(kMiniLevelPrefix)) return false;
        int level = 0;
        std::from_chars(key.data() + kMiniLevelPrefix.size(), key.data() + key.size(), level);
        return level >= 1 && level < LevelManager::instance->currentLevel;
    });
}

int GetLastPlayedLevel() {
    return kLastPlayedLevel.Get();
}

void SaveLastPlayedLevel(int level) {
    kLastPlayedLevel.Set(level);
}

int GetDragLevel() {
    return kDragLevel.Get();
}

void SetDragLevel(int level) {
    kDragLevel.Set(level);
}

void IncreaseDragLevel() {
    kDragLevel.Add(1);
}

int GetCurrentMileStone() {
    return kCurrentMileStone.Get();
}

void SetCurrentMileStone(int milestone) {
    kCurrentMileStone.Set(milestone);
}

int GetNextMileStone() {
    constexpr int kSpacing = 1200;
    const int current = GetCurrentMileStone();
    return kNextMileStone.GetOrWrite([current] { return Helper::SaturatingAdd(current, kSpacing); });
}

void SetNextMileStone(int milestone) {
    kNextMileStone.Set(milestone);
}

float GetSliderValue() {
    return kSliderValue.Get();
}

void SetSliderValue(float value) {
    kSliderValue.Set(value);
}

int GetRewardIndex() {
    return kRewardIndex.Get();
}

void SetRewardIndex(int index) {
    kRewardIndex.Set(index);
}

void IncreaseRewardIndex() {
    kRewardIndex.Add(1);
}

float GetAmount() {
    return kAmount.Get();
}

void SetAmount(float amount) {
    kAmount.Set(amount);
}

int GetTopSpeed() {
    return kTopSpeed.Get();
}

void SetTopSpeed(int speed) {
    kTopSpeed.Set(speed);
}

bool IsUnlocked(std::string_view name) {
    return PresenceFlag{std::string(name)}.Get();
}

void SetUnlocked(std::string_view name) {
    PresenceFlag{std::string(name)}.Set();
}

bool IsSpinUnlocked() {
    return kSpinUnlocked.Get();
}

void SetSpinUnlocked() {
    kSpinUnlocked.Set();
}

bool GetFreeSpinActive() {
    return kFreeSpin.Get();
}

void SetFreeSpinActive(bool available) {
    kFreeSpin.Set(available);
}

bool HasSpentSpin(int level) {
    return SpentSpin(level).Get();
}

void SetSpentSpin(int level) {
    SpentSpin(level).Set();
}

}  // namespace vantorq::PreferenceManager
