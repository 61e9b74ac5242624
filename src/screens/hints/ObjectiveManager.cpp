/*
 * Turns game hints into banner texts and shows them through a pool of reusable areas. The public
 * print methods build a message and pass it to Print, which claims a free area, hangs it in its
 * zone and starts it. Messages with a duration also get a timer that disables them. An area counts
 * as taken from the moment it is claimed until it has popped down, and the pool grows when none is
 * free. The onboarding routine strings two hints together and then switches the whole manager off.
 */
#include "screens/hints/ObjectiveManager.h"

#include <cctype>

#include <fmt/core.h>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeItem.h"
#include "race/flow/RaceDifficultyManager.h"
#include "race/flow/RaceManager.h"

namespace vantorq {
namespace {

// Differs from Print's default ID of 0, so that these banners can be told from the others.
constexpr int kNoRoomID = 1;
constexpr float kNoRoomSeconds = 2;
constexpr float kOnboardingDelay = 1;

}  // namespace

void ObjectiveManager::Awake() {
    instance = this;
    // Inactive areas are collected too, or banners that start hidden would be missing from the
    // pool.
    for (ObjectiveArea* area : node().GetAllInChildren<ObjectiveArea>(Search::IncludeInactive)) areas_.push_back(area);
}

Ref<ObjectiveArea> ObjectiveManager::PrintFeverObjective(UIZone zone, float delay) {
    return Print(zone, "FILL THE INCOME BOOSTER", delay);
}

Ref<ObjectiveArea> ObjectiveManager::PrintPurchaseObjective(MergeType mergeType, UIZone zone, float delay) {
    return Print(zone, "BUY " + GetMergeItemName(mergeType), delay);
}

// The count is printed as the level to merge: 3 with Tires reads "MERGE LEVEL 3 TIRES".
Ref<ObjectiveArea> ObjectiveManager::PrintMergeObjective(MergeType mergeType, int reqCount, UIZone zone, float delay) {
    return Print(zone,
                 fmt::format("<color={}>MERGE</color> LEVEL {} {}", GetHexFromColor(color_merge), reqCount,
                             GetMergeItemName(mergeType)),
                 delay);
}

Ref<ObjectiveArea> ObjectiveManager::PrintEquipObjective(UIZone zone, float delay) {
    const MergeItem* best = MergeBoard::instance->GetMaxItemOnBoard();
    if (!best) {
        // The caller still gets a banner to hold. Claiming marked it as used, and Disable gives it
        // back without showing a text.
        ObjectiveArea& unused = GetAvailableArea();
        unused.Disable();
        return unused;
    }
    return PrintEquipObjective(best->itemType, best->level, zone, delay);
}

Ref<ObjectiveArea> ObjectiveManager::PrintEquipObjective(MergeType mergeType, int level, UIZone zone, float delay) {
    return Print(zone,
                 fmt::format("<color={}>EQUIP </color>YOUR LEVEL {} {}", GetHexFromColor(color_equip), level,
                             GetMergeItemName(mergeType)),
                 delay);
}

Ref<ObjectiveArea> ObjectiveManager::PrintNosMerge(UIZone zone) {
    return Print(zone, "MERGE TO STAY AHEAD", 0);
}

Ref<ObjectiveArea> ObjectiveManager::PrintNosMergeIntro(UIZone zone) {
    return Print(zone, "BEAT THE ENEMY TO WIN <color=#eeff00>GEMS</color>", 0);
}

Ref<ObjectiveArea> ObjectiveManager::PrintCustom(UIZone zone, std::string message, float duration) {
    return DisableAfter(duration, Print(zone, std::move(message), 0));
}

Ref<ObjectiveArea> ObjectiveManager::PrintCantEquip(UIZone zone, int ownedLevel, int, float duration) {
    Log::Info("TRÝGGER");
    // The text asks for one level above the owned one: an owned level of 4 reads "EQUIP LEVEL 5 OR
    // HIGHER".
    return PrintCustom(
        zone, fmt::format(R"(EQUIP LEVEL <color="green">{}</color> OR <color="green">HIGHER</color>)", ownedLevel + 1),
        duration);
}

void ObjectiveManager::PrintRaceTip(UIZone zone, float duration) {
    PrintCustom(zone, "WIN RACES TO LEVEL UP", duration);
}

Ref<ObjectiveArea> ObjectiveManager::PrintNotEnoughSlot(UIZone zone) {
    // Every one of them: the first may be an older one that is still popping down.
    for (ObjectiveArea* area : areas_) {
        if (area->isUsed && area->ID == kNoRoomID) area->Disable();
    }
    return DisableAfter(kNoRoomSeconds, Print(zone, "NO ROOM TO PURCHASE", 0, kNoRoomID));
}

void ObjectiveManager::DisableAllObjectives() {
    // Areas that are not in use are included; for a hidden one this just resets its flags.
    for (ObjectiveArea* area : areas_) area->Disable();
}

void ObjectiveManager::InitOnboardingObjectives(UIZone zone) {
    PrintMergeObjective(MergeType::Tires, RaceDifficultyManager::instance->requiredCount, zone, kOnboardingDelay);
    StartRoutine(MergeOnboardingHelper());
}

// Waits in two stages, first for a part of the required level on the board, then for an easiness
// rate of at least 0.95. The start of the race ends either wait, so the routine cannot hang on a
// player who skips the hints.
Routine ObjectiveManager::MergeOnboardingHelper() {
    constexpr float kEasyEnough = 0.95f, kSecondsBetweenLooks = 0.3f;
    const Ref race = RaceManager::instance;
    const Ref rating = RaceDifficultyManager::instance;
    while (MergeBoard::instance->GetMaxLevelOnBoard() < rating->requiredCount && !race->hasRacePreStarted) {
        // The board is looked at every 0.3 seconds instead of each frame.
        co_await Seconds(kSecondsBetweenLooks);
    }
    PrintEquipObjective(UIZone::Mergeboard, kOnboardingDelay);
    while (!race->hasRacePreStarted && rating->easinessRate < kEasyEnough) co_await NextFrame();
    // Takes the banners down with it, as they sit below this node.
    node().SetActive(false);
}

// Gives null for a zone without an anchor; Print then leaves the banner where it last was.
const ZonePosition* ObjectiveManager::GetZone(UIZone zone) const {
    const auto match = std::ranges::find(zonePositions, zone, &ZonePosition::zone);
    return match == zonePositions.end() ? nullptr : &*match;
}

// Matches only areas in use, since a released one keeps its old ID. With several matches the first
// in the pool wins.
ObjectiveArea* ObjectiveManager::GetArea(int id) const {
    for (ObjectiveArea* area : areas_) {
        if (area->isUsed && area->ID == id) return area;
    }
    return nullptr;
}

std::string ObjectiveManager::GetMergeItemName(MergeType type) {
    std::string name(EnumName(type));
    for (char& letter : name) letter = static_cast<char>(std::toupper(letter));
    return name;
}

// Clamping keeps each channel within two hex digits: red 1, green 0.2 and blue 0 become 255, 51
// and 0, hence "#FF3300".
std::string ObjectiveManager::GetHexFromColor(Color color) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

ObjectiveArea& ObjectiveManager::GetAvailableArea() {
    const auto free = std::ranges::find_if(areas_, [](const ObjectiveArea* area) { return !area->isUsed; });
    ObjectiveArea& area = free != areas_.end() ? **free : GenerateAvailableArea();
    // Marked here and not when the text appears, or a banner waiting for its delay could be handed
    // out a second time.
    area.isUsed = true;
    return area;
}

ObjectiveArea& ObjectiveManager::GenerateAvailableArea() {
    Log::Info("NO AVAILABLE OBJECTIVE AREA COULD BE FOUND, CREATING ONE");
    Node& banner = Instantiate(areaPrefab, &node());
    // The name is made before the area joins the pool, so the fourth one is "Objective-4".
    banner.SetName(fmt::format("Objective-{}", areas_.size() + 1));
    return *areas_.emplace_back(banner.Get<ObjectiveArea>());
}

ObjectiveArea& ObjectiveManager::Print(UIZone zone, std::string message, float delay, int id) {
    ObjectiveArea& banner = GetAvailableArea();
    // The zone is set before the banner starts, so that it does not pop up in its previous place.
    if (const ZonePosition* anchor = GetZone(zone)) banner.SetZone(*anchor);
    banner.SetActive(true, std::move(message), delay, id);
    return banner;
}

ObjectiveArea& ObjectiveManager::DisableAfter(float duration, ObjectiveArea& banner) {
    // The timer runs on the banner, so it cannot take down a later message that reuses it.
    banner.After(duration, [&banner] { banner.Disable(); });
    return banner;
}

}  // namespace vantorq
