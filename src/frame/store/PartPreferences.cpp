/*
 * Keeps the save keys of the parts. Small functions at the top build a Preference from a part
 * type, slot ID or item level, and the getters and setters work through them, so a key's text and
 * default stand in one place. Catalogue records fill themselves: reading a level without a valid
 * state first writes its starting state. Resetting the fitted levels needs
 * MergeItemPooler::instance to be set.
 */
#include "frame/store/DateText.h"
#include "frame/store/Preference.h"
#include "frame/store/PreferenceManager.h"
#include "merge/MergeController.h"
#include "merge/board/MergeItemPooler.h"

// The keys of the parts: on the car, on the board, on offer and in the catalogue.
namespace vantorq::PreferenceManager {
namespace {

constexpr int kDentCount = 4;

const InvertedFlag kFreeBubble{{"Free Bubble"}};
const Preference<bool> kMainBonusMod{"Main Bonus Mod Active"};
const Preference<bool> kMainOutOfStock{"MainOutOfStock"};
const PresenceFlag kOutOfStock{"OutOfStock"};
const DatePreference kOfferDate{{"DateTime"}};
const Preference<std::string> kOfferSpan{"TimeSpan"};

/// A new car has tires and nothing else.
int StockLevel(MergeType type) {
    return type == MergeType::Tires ? 1 : 0;
}

Preference<int> FittedLevel(MergeType type) {
    return {JoinKey(type, "_level"), StockLevel(type), IfAbsent::Write};
}

// Holds the level as it was fitted; GetPlayerModLevel takes modLevelModifier off when reading.
Preference<int> LastFittedLevel(MergeType type) {
    return {JoinKey("Player", type)};
}

Preference<int> BestFittedLevel(MergeType type) {
    return {JoinKey("PlayerCarMaxModLevel", type), StockLevel(type), IfAbsent::Write};
}

Preference<bool> TypeUnlocked(MergeType type) {
    return {JoinKey(type, "_unlock")};
}

Preference<bool> CarSlotUnlocked(MergeType type) {
    return {JoinKey(type), false, IfAbsent::Write};
}

Preference<float> Dent(int index) {
    return {JoinKey("PlayerCarBlend", index)};
}

// The slot ID by itself is the key of this flag, and the type and level add a suffix to it. An ID
// must therefore differ from other keys, such as the bare type names that CarSlotUnlocked uses.
Preference<bool> SlotFull(std::string_view slotID) {
    return {JoinKey(slotID)};
}

Preference<std::string> SlotType(std::string_view slotID) {
    return {JoinKey(slotID, "Mod")};
}

Preference<int> SlotLevel(std::string_view slotID) {
    return {JoinKey(slotID, "Level")};
}

Preference<bool> AdLocked(MergeType type) {
    return {JoinKey(type, "AD Locked")};
}

Preference<float> AdTimer(MergeType type) {
    return {JoinKey(type, "AD Timer")};
}

Preference<bool> UnlockOffer(MergeType type) {
    return {JoinKey(type, "_ad")};
}

Preference<bool> BonusOffer(MergeType type) {
    return {JoinKey(type, "bonus mod")};
}

Preference<std::string> ItemState(MergeType type, int level) {
    return {GetItemDataName(type, level)};
}

Preference<bool> ItemActive(MergeType type, int level) {
    return {GetItemDataName_IsActive(GetItemDataName(type, level))};
}

}  // namespace

int GetCarModLevel(MergeType type) {
    return FittedLevel(type).Get();
}

void SetCarModLevel(MergeType type, int level) {
    FittedLevel(type).Set(level);
}

std::map<MergeType, int> GetAllCarModLevels(const std::vector<MergeType>& types) {
    std::map<MergeType, int> levels;
    for (const MergeType type : types) levels[type] = GetCarModLevel(type);
    return levels;
}

void SetCarModLevels(const std::map<MergeType, int>& levels) {
    for (const auto& [type, level] : levels) SetCarModLevel(type, level);
}

void ResetCarModLevels() {
    // With the key gone, the next read gives the stock level again: 1 for tires, 0 for the others.
    for (const MergeType type : MergeItemPooler::instance->savedMergeItems) FittedLevel(type).Delete();
}

int GetPlayerModLevel(MergeType type) {
    // The stored level is brought into range before the modifier comes off, and the result is at
    // least 1. With a maximum of 10 and a modifier of 2, a stored 5 gives 3 and a stored 1 gives
    // 1.
    const int fitted = std::clamp(LastFittedLevel(type).Get(), 0, MergeController::maxMergeLevel);
    return std::max(fitted - MergeController::modLevelModifier, 1);
}

void SetPlayerModLevel(MergeType type, int fittedLevel) {
    LastFittedLevel(type).Set(std::max(fittedLevel, 1));
}

int GetPlayerCarMaxModLevel(MergeType type) {
    return std::max(BestFittedLevel(type).Get(), 0);
}

void SetPlayerCarMaxModLevel(MergeType type, int level) {
    BestFittedLevel(type).Set(level);
}

bool GetModUnlock(MergeType type) {
    return TypeUnlocked(type).Get();
}

void SetModUnlock(MergeType type) {
    TypeUnlocked(type).Set(true);
}

bool GetInventorySlotUnlocked(MergeType type) {
    return CarSlotUnlocked(type).Get();
}

void SetInventorySlotUnlocked(MergeType type, bool unlocked) {
    CarSlotUnlocked(type).Set(unlocked);
}

float GetPlayerCarBlendValue(int index) {
    return Dent(index).Get();
}

void SetPlayerCarBlendValue(int index, float weight) {
    Dent(index).Set(weight);
}

void ResetPlayerCarBlendValue() {
    // Sets the weights to 0 and keeps their keys.
    for (int index = 0; index < kDentCount; ++index) Dent(index).Set(0);
}

bool MergeboardSlotGetFull(std::string_view slotID) {
    return SlotFull(slotID).Get();
}

void MergeboardSlotSetFull(std::string_view slotID, bool full) {
    SlotFull(slotID).Set(full);
}

MergeType MergeboardSlotGetType(std::string_view slotID) {
    // A text that names no part type reads as None.
    return EnumFromName<MergeType>(SlotType(slotID).Get()).value_or(MergeType::None);
}

int MergeboardSlotGetLevel(std::string_view slotID) {
    return SlotLevel(slotID).Get();
}

// Writes flag, type and level together, so that they describe the same part. MergeboardSlotSetFull
// changes the flag alone.
void MergeboardSlotSaveOP(std::string_view slotID, MergeType type, int level) {
    SlotFull(slotID).Set(true);
    SlotType(slotID).Set(std::string(EnumName(type)));
    SlotLevel(slotID).Set(level);
}

void MergeboardSlotDeleteOP(std::string_view slotID) {
    SlotFull(slotID).Set(false);
    SlotType(slotID).Set("");
    SlotLevel(slotID).Set(0);
}

// True just once for a name: asking also marks it as seen, so a caller that needs the answer again
// must keep it.
bool IsNewItem(std::string_view name) {
    const PresenceFlag seen{std::string(name)};
    if (seen.Get()) return false;
    seen.Set();
    return true;
}

bool GetFreeBubble() {
    return kFreeBubble.Get();
}

void SetFreeBuble(bool available) {
    kFreeBubble.Set(available);
}

bool GetModAdLocked(MergeType type) {
    return AdLocked(type).Get();
}

void SetModAdLocked(MergeType type, bool locked) {
    AdLocked(type).Set(locked);
}

float GetModAdTime(MergeType type) {
    return AdTimer(type).Get();
}

void SetModAdTime(MergeType type, float seconds) {
    AdTimer(type).Set(seconds);
}

bool GetModFirstAdActive(MergeType type) {
    return UnlockOffer(type).Get();
}

// The flag comes first here, unlike in SetBonusModActive. MergeType is a scoped enum, so swapped
// arguments do not compile.
void SetModFirstAdActive(bool active, MergeType type) {
    UnlockOffer(type).Set(active);
}

bool GetBonusModActive(MergeType type) {
    return BonusOffer(type).Get();
}

void SetBonusModActive(MergeType type, bool active) {
    BonusOffer(type).Set(active);
}

bool GetMainBonusModActive() {
    return kMainBonusMod.Get();
}

void SetMainBonusModActive(bool active) {
    kMainBonusMod.Set(active);
}

bool GetMainOutOfStockActive() {
    return kMainOutOfStock.Get();
}

void SetMainOutOfStockActive(bool active) {
    kMainOutOfStock.Set(active);
}

bool GetOutOfStockActive() {
    return kOutOfStock.Get();
}

void SetOutOfStockActive() {
    kOutOfStock.Set();
}

WallClock::Moment GetDateTime() {
    return kOfferDate.Get();
}

void SetDateTime(WallClock::Moment moment) {
    kOfferDate.Set(moment);
}

std::chrono::microseconds GetTimeSpan() {
    if (const auto duration = DateText::ParseDuration(kOfferSpan.Get())) return *duration;
    // Text that cannot be parsed is replaced by a zero span, stored as "00:00:00", which the next
    // read can parse.
    SetTimeSpan({});
    return {};
}

void SetTimeSpan(std::chrono::microseconds duration) {
    kOfferSpan.Set(DateText::Format(duration));
}

std::string GetItemDataName(MergeType type, int level) {
    return JoinKey("Item_Data_", type, "_", level);
}

std::string GetItemDataName_IsActive(std::string_view itemDataName) {
    return JoinKey(itemDataName, "_is_active");
}

std::vector<MergeType> InitItemDataTypeList() {
    // Carbody and Piston are left out, so GetAllItemDataDict lists no records for them.
    return {MergeType::Tires, MergeType::Exhaust, MergeType::Engine, MergeType::Spoilers};
}

ItemDataDict GetAllItemDataDict(int length) {
    ItemDataDict items;
    for (const MergeType type : InitItemDataTypeList()) {
        // Levels count from 1, so level n stands at index n - 1. A length of 0 still leaves an
        // empty list for each type.
        std::vector<ItemData>& list = items[type];
        for (int level = 1; level <= length; ++level) {
            // Braces read the state before the active flag. That order counts for a new record,
            // since asking for its state writes the flag too.
            list.push_back({type, level, GetItemState(type, level), GetItemActiveState(type, level)});
        }
    }
    return items;
}

void SetAllItemData(const ItemDataDict& items) {
    for (const auto& [type, list] : items) {
        // An item's own type and level choose its keys, not the type it is filed under.
        for (const ItemData& item : list) SetItemData(item.type, item.level, item.state, item.isActive);
    }
}

PurchaseState GetItemState(MergeType type, int level) {
    if (const auto state = EnumFromName<PurchaseState>(ItemState(type, level).Get())) return *state;
    InitItemData(type, level);
    // InitItemData has just stored a valid state name, so this second call finds it and goes no
    // deeper.
    return GetItemState(type, level);
}

bool GetItemActiveState(MergeType type, int level) {
    return ItemActive(type, level).Get();
}

void SetItemData(MergeType type, int level, PurchaseState state, bool isActive) {
    ItemState(type, level).Set(std::string(EnumName(state)));
    ItemActive(type, level).Set(isActive);
}

void InitItemData(MergeType type, int level) {
    // Levels up to stock are owned, the next one is unlocked and the rest stay locked. Tires have
    // a stock level of 1, so 1 is owned, 2 unlocked and 3 locked; an engine has 0, so its level 1
    // is unlocked.
    PurchaseState state = PurchaseState::Locked;
    if (level <= StockLevel(type)) state = PurchaseState::Owned;
    if (level == StockLevel(type) + 1) state = PurchaseState::Unlocked;
    SetItemData(type, level, state, false);
}

}  // namespace vantorq::PreferenceManager
