#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/WallClock.h"
#include "frame/shared/MergeType.h"
#include "frame/shared/PurchaseState.h"
#include "frame/shared/SkillType.h"
#include "frame/store/ItemData.h"

/// Every saved key by name, with what its absence means. Nothing is cached: each call goes to the PreferenceStore.
namespace vantorq::PreferenceManager {

/// Forgets every key.
void DeleteAll();
/// Forgets every key but the sound, music and vibration settings.
void DeleteAllButSettings();
/// The sound, music and vibration settings' keys, which DeleteAllButSettings keeps.
bool IsSetting(std::string_view key);

// Economy
float GetMoney();
void SetMoney(float money);
int GetIncome();
void SetIncome(int income);
int GetModCost();
void SetModCost(int cost);
/// The present price of a part of that type.
int GetInflation(MergeType type);
void SetInflation(int price, MergeType type);
void IncreaseInflation(MergeType type);
int GetDiamond();
void SetDiamond(int count);
/// The highest level of that type that has raised the income.
int GetMaxIncomeModLevel(MergeType type);
void SetMaxIncomeModLevel(MergeType type, int level);

// Progress
/// The level shown to the player, from 1.
int GetFakeLevel();
void SetFakeLevel(int level);
/// Whether the store shows play past the first level, whatever its level says.
bool HasPlayedPastFirstLevel();
/// A saved level that cannot be played, or one that is lost or the first while the player save or the lessons show play
/// past it, becomes `savedLevel` (the level that the player save has to play), or 1 when the save has none, and the
/// rest of the progress is kept. So does a lost level with no player save to tell of the play, where the store holds
/// more than the settings. The file as it was is copied aside first.
void MendFakeLevel(std::optional<int> savedLevel);
void IncreaseFakeLevel();
int GetFailCount();
void IncreaseFailCount();
void ClearFailCount();
/// Whether a race has ever been lost.
bool GetFirstFailed();
void SetFirstFailed(bool failed);
/// Whether the next game scene starts its race at once.
bool GetToRaceMode();
void SetToRaceMode(bool toRace);
int GetCarLevel();
void SetCarLevel(int level);
int GetLastCarPurchaseLevel();
void SetLastCarPurchaseLevel(int level);
int GetLastUnlockedCarIndex();
void SetLastUnlockedCarIndex(int index);
int GetFakeScore();
int GetMiniLevelID();
void SetMiniLevelID(int id);
/// Forgets those of the levels below the current one.
void ResetMiniLevelIDs();
int GetLastPlayedLevel();
void SaveLastPlayedLevel(int level);
int GetDragLevel();
void SetDragLevel(int level);
void IncreaseDragLevel();
int GetCurrentMileStone();
void SetCurrentMileStone(int milestone);
int GetNextMileStone();
void SetNextMileStone(int milestone);
float GetSliderValue();
void SetSliderValue(float value);
int GetRewardIndex();
void SetRewardIndex(int index);
void IncreaseRewardIndex();
/// The fill of the result screen's unlock picture.
float GetAmount();
void SetAmount(float amount);
int GetTopSpeed();
void SetTopSpeed(int speed);

// Features and the prize wheel
inline constexpr std::string_view kDriftMode = "mode-drift";
bool IsUnlocked(std::string_view name);
void SetUnlocked(std::string_view name);
bool IsSpinUnlocked();
void SetSpinUnlocked();
bool GetFreeSpinActive();
void SetFreeSpinActive(bool available);
bool HasSpentSpin(int level);
void SetSpentSpin(int level);

// Parts on the car
/// The level of the fitted part; 0 for none.
int GetCarModLevel(MergeType type);
void SetCarModLevel(MergeType type, int level);
std::map<MergeType, int> GetAllCarModLevels(const std::vector<MergeType>& types);
void SetCarModLevels(const std::map<MergeType, int>& levels);
void ResetCarModLevels();
/// The level at which new parts of that type are dealt: a few below the one last fitted.
int GetPlayerModLevel(MergeType type);
void SetPlayerModLevel(MergeType type, int fittedLevel);
int GetPlayerCarMaxModLevel(MergeType type);
void SetPlayerCarMaxModLevel(MergeType type, int level);
bool GetModUnlock(MergeType type);
void SetModUnlock(MergeType type);
bool GetInventorySlotUnlocked(MergeType type);
void SetInventorySlotUnlocked(MergeType type, bool unlocked);
float GetPlayerCarBlendValue(int index);
void SetPlayerCarBlendValue(int index, float weight);
void ResetPlayerCarBlendValue();

// The board
bool MergeboardSlotGetFull(std::string_view slotID);
void MergeboardSlotSetFull(std::string_view slotID, bool full);
/// None when the stored text names no type.
MergeType MergeboardSlotGetType(std::string_view slotID);
int MergeboardSlotGetLevel(std::string_view slotID);
void MergeboardSlotSaveOP(std::string_view slotID, MergeType type, int level);
void MergeboardSlotDeleteOP(std::string_view slotID);
/// True the first time it is asked about a name, such as "Engine7", and never again.
bool IsNewItem(std::string_view name);
bool GetFreeBubble();
void SetFreeBuble(bool available);

// Video offers on the buy buttons
bool GetModAdLocked(MergeType type);
void SetModAdLocked(MergeType type, bool locked);
float GetModAdTime(MergeType type);
void SetModAdTime(MergeType type, float seconds);
bool GetModFirstAdActive(MergeType type);
void SetModFirstAdActive(bool active, MergeType type);
bool GetBonusModActive(MergeType type);
void SetBonusModActive(MergeType type, bool active);
bool GetMainBonusModActive();
void SetMainBonusModActive(bool active);
bool GetMainOutOfStockActive();
void SetMainOutOfStockActive(bool active);
bool GetOutOfStockActive();
void SetOutOfStockActive();
WallClock::Moment GetDateTime();
void SetDateTime(WallClock::Moment moment);
std::chrono::microseconds GetTimeSpan();
void SetTimeSpan(std::chrono::microseconds duration);

// The part catalogue
using ItemDataDict = std::map<MergeType, std::vector<ItemData>>;
/// The key of a record's state, and from that the key of its active flag.
std::string GetItemDataName(MergeType type, int level);
std::string GetItemDataName_IsActive(std::string_view itemDataName);
std::vector<MergeType> InitItemDataTypeList();
/// The records of levels 1 to `length` of each type.
ItemDataDict GetAllItemDataDict(int length);
void SetAllItemData(const ItemDataDict& items);
PurchaseState GetItemState(MergeType type, int level);
bool GetItemActiveState(MergeType type, int level);
void SetItemData(MergeType type, int level, PurchaseState state, bool isActive);
void InitItemData(MergeType type, int level);

// Skills and experience
int GetSkillPoint();
void SetSkillPoint(int points);
void IncreaseSkillPoint();
void SpendSkillPoint(int points);
bool GetFirstSkillPointButton();
void SetFirstSkillPointButton(bool first);
/// Charges of the in-race skill button.
int GetSkillCount();
void SetSkillCount(int count);
/// Answers the new count.
int IncreaseSkillCount(int count);
void ResetSkillCount();
int GetChargeCount();
void SetChargeCount(int count);
PurchaseState GetPlayerCarSkillLockState(SkillType skill);
void SetPlayerCarSkillLockState(SkillType skill, PurchaseState state);
float GetPlayerCarXP();
void SetPlayerCarXP(float experience);
float GetMaxPlayerCarXP();
void SetMaxPlayerCarXP(float experience);
float GetGarageLevelFillValue();
void SetGarageLevelFillValue(float fill);
bool GetGarageLevelIsPlayed(int level);
void SetGarageLevelIsPlayed(int level, bool played);

// The player in the world ranking
inline constexpr int kLastRank = 9986;
int GetPlayerRank();
/// Clamped to 1..kLastRank.
void SetPlayerRank(int rank);
/// Follows from the rank alone.
int GetPlayerScore();
void SetPlayerScore(int score);
bool GetPlayerIsKing();
void SetPlayerKing();
/// The most characters (code points) that a player's name holds, as typed and as read back.
inline constexpr int kLongestPlayerName = 14;
/// Cut to what could be typed.
std::string GetPlayerName();
void SetPlayerName(std::string name);
int GetPlayerFlagIndex();
void SetPlayerFlagIndex(int index);
std::string GetPlayerCountryCode();
void SetPlayerCountryCode(std::string code);

// Tutorials. Once set, a step counts as played whatever the value.
bool IsFeverTutorialPlayed();
void SetFeverTutorialPlayed(bool played);
bool IsGarageTutorialPlayed();
void SetGarageTutorial(bool played);
bool IsDragTutorialPlayed();
void SetDragTutorial(bool played);
bool IsTutorialPlayed(int phase);
void SetTutorialPlayed(int phase);
bool GetNosTutorialPlayed();
void SetNosTutorialPlayed();
bool GetModRewardTutorialPlayed();
void SetModRewardTutorialPlayed();
bool GetBoostersTutorialPlayed();
void SetBoostersTutorialPlayed();

// Settings
bool GetSoundState();
void SetSoundState(bool on);
bool GetMusicState();
void SetMusicState(bool on);
bool GetHapticState();
void SetHapticState(bool on);

// Developer options
bool GetDebugBypassAds();
void SetDebugBypassAds(bool bypass);
bool GetDebugEarnWhileSkipping();
void SetDebugEarnWhileSkipping(bool earn);
/// The developer's choice, or else the steering's own value, which is then kept as the default.
float GetControlsRotation();
void SetControlsRotation(float speed);
float GetDefaultRotation();
float GetControlsSensitivity();
void SetControlsSensitivity(float sensitivity);
float GetDefaultSensitivity();

// The event race; `rival` is 0..6.
WallClock::Moment GetTimeEventRaceTime();
void SetTimeEventRaceTime(WallClock::Moment moment);
int GetTimeEventRaceLevel();
void SetTimeEventRaceLevel(int level);
/// Also deals new rivals.
void IncreaseTimeEventRaceLevel();
void UpdateTimeEventCars();
std::string GetTimeEventCarName(int rival);
/// Draws a new one.
void SetTimeEventCarName(int rival);
int GetTimeEventCarFlagIndex(int rival);
/// Draws a new one.
void SetTimeEventCarFlagIndex(int rival);
int GetTimeEventCarScore(int rival);
void SetTimeEventCarScore(int rival, int score);
float GetTimeEventCarSlider(int rival);
void SetTimeEventCarSlider(int rival, float value);
/// For a rival without a chance: 0, and all chances are dealt anew.
int GetTimeEventCarChance(int rival);
void SetTimeEventCarChance(int rival, int chance);
void ResetTimeEventCarsChance();
/// Forgets the level and the rivals, but not the start time.
void TimeEventRaceReset();

}  // namespace vantorq::PreferenceManager
