/*
 * Keeps the save keys of the player's skills, experience, identity and tutorials. Fixed keys are
 * constants, keys with a skill, level or phase in them come from small functions, and many
 * accessors pass straight through. Some do more: experience replaces a stored 0, the rank is
 * clamped, the name is tidied both when saved and when read, and the score is worked out from the
 * rank.
 */
#include "engine/ui/text/Utf8.h"
#include "frame/store/Preference.h"
#include "frame/store/PreferenceManager.h"

// The keys of the player's skills, experience, identity and tutorials.
namespace vantorq::PreferenceManager {
namespace {

constexpr float kFirstExperience = 10;
/// How a skill's state is stored.
enum SkillCode { kLockedCode = 1, kUnlockedCode, kOwnedCode };

const Preference<int> kSkillPoint{"SkillPoint", 0, IfAbsent::Write};
const InvertedFlag kFirstSkillPointButton{{"FirstSkillPointButton", 0, IfAbsent::Write}};
const Preference<int> kNosCount{"NosCount", 1, IfAbsent::Write};
const Preference<int> kChargeCount{"charge_count", 1, IfAbsent::Write};
const Preference<float> kExperience{"PlayerCarXP"};
const Preference<float> kMaxExperience{"MaxPlayerCarXP"};
const Preference<float> kGarageFill{"GarageLevelFillValue", 0, IfAbsent::Write};
// Rank 1 is the top and kLastRank the bottom, where a new player starts.
const Preference<int> kRank{"PlayerRank", kLastRank, IfAbsent::Write};
const Preference<int> kScore{"PlayerScore", 28, IfAbsent::Write};
const Preference<bool> kIsKing{"PlayerIsKing"};
const Preference<std::string> kName{"PlayerName", "Player", IfAbsent::Write};
const Preference<int> kFlagIndex{"PlayerFlagIndex", 1, IfAbsent::Write};
const Preference<std::string> kCountryCode{"Player Country Code", "US", IfAbsent::Write};
const PresenceFlag kFeverTutorial{"tutorialPlayed_fever"};
const PresenceFlag kGarageTutorial{"tutorialPlayed_garage"};
const PresenceFlag kDragTutorial{"tutorialPlayed_drag"};
const PresenceFlag kNosTutorial{"nosTutorialPlayed"};
const PresenceFlag kModRewardTutorial{"ModRewardTutorialPlayed"};
const PresenceFlag kBoostersTutorial{"BoostersTutorialPlayed"};

SkillCode FirstCode(SkillType skill) {
    if (skill == SkillType::NOS) return kOwnedCode;
    return skill == SkillType::Unequippable_Wheel ? kUnlockedCode : kLockedCode;
}

Preference<int> SkillState(SkillType skill) {
    return {JoinKey("PlayerCarSkill", skill), FirstCode(skill), IfAbsent::Write};
}

/// A stored 0 counts as absent.
float Experience(const Preference<float>& preference) {
    // The 10 is written back, so after SetPlayerCarXP(0) the next read gives 10.
    if (preference.Get() == 0) preference.Set(kFirstExperience);
    return preference.Get();
}

Preference<bool> GaragePlayed(int level) {
    return {JoinKey("GarageLevelIsPlayed", level), false, IfAbsent::Write};
}

PresenceFlag TutorialPhase(int phase) {
    // Numbered phases share their prefix with the fever, garage and drag tutorials. A number
    // cannot equal one of those words, so the keys stay apart.
    return {JoinKey("tutorialPlayed_", phase)};
}

/// A name as typing leaves it: valid characters, no control characters, and no more of them than can be typed.
std::string AsTyped(std::string_view name) {
    // Only the start of a long name is looked at, with room for the bytes that are left out.
    constexpr size_t kBytesLookedAt = 64 * kLongestPlayerName;
    // A UTF-8 character has at most four bytes, so 64 bytes for each allowed character have room
    // for sixteen times the limit.
    std::u32string characters = DecodeUtf8(name.substr(0, kBytesLookedAt));
    // Done before the length is checked, so that removed characters, such as tabs and line breaks,
    // do not use up the limit.
    std::erase_if(characters, [](char32_t character) { return character < U' '; });
    // Counts code points, not bytes, so a character of several bytes is kept or dropped whole.
    if (std::ssize(characters) > kLongestPlayerName) characters.resize(kLongestPlayerName);
    return EncodeUtf8(characters);
}

}  // namespace

int GetSkillPoint() {
    return kSkillPoint.Get();
}

void SetSkillPoint(int points) {
    kSkillPoint.Set(points);
}

void IncreaseSkillPoint() {
    kSkillPoint.Add(1);
}

void SpendSkillPoint(int points) {
    // Nothing here compares the cost with the balance, so callers must first check that there are
    // enough points.
    kSkillPoint.Add(-points);
}

bool GetFirstSkillPointButton() {
    return kFirstSkillPointButton.Get();
}

void SetFirstSkillPointButton(bool first) {
    kFirstSkillPointButton.Set(first);
}

int GetSkillCount() {
    return kNosCount.Get();
}

void SetSkillCount(int count) {
    kNosCount.Set(count);
}

int IncreaseSkillCount(int count) {
    return kNosCount.Add(count);
}

void ResetSkillCount() {
    // Goes back to 1, the count a new player has, not to 0.
    kNosCount.Set(kNosCount.fallback);
}

int GetChargeCount() {
    return kChargeCount.Get();
}

void SetChargeCount(int count) {
    kChargeCount.Set(count);
}

PurchaseState GetPlayerCarSkillLockState(SkillType skill) {
    // The stored codes are 1 for locked, 2 for unlocked and 3 for owned, the reverse of
    // PurchaseState's order, so the two are matched by name and must not be cast. An unknown code
    // reads as Locked.
    switch (SkillState(skill).Get()) {
        case kOwnedCode: return PurchaseState::Owned;
        case kUnlockedCode: return PurchaseState::Unlocked;
        default: return PurchaseState::Locked;
    }
}

void SetPlayerCarSkillLockState(SkillType skill, PurchaseState state) {
    switch (state) {
        case PurchaseState::Owned: return SkillState(skill).Set(kOwnedCode);
        case PurchaseState::Unlocked: return SkillState(skill).Set(kUnlockedCode);
        case PurchaseState::Locked: return SkillState(skill).Set(kLockedCode);
    }
}

float GetPlayerCarXP() {
    return Experience(kExperience);
}

void SetPlayerCarXP(float experience) {
    kExperience.Set(experience);
}

float GetMaxPlayerCarXP() {
    return Experience(kMaxExperience);
}

void SetMaxPlayerCarXP(float experience) {
    kMaxExperience.Set(experience);
}

float GetGarageLevelFillValue() {
    return kGarageFill.Get();
}

void SetGarageLevelFillValue(float fill) {
    kGarageFill.Set(fill);
}

bool GetGarageLevelIsPlayed(int level) {
    return GaragePlayed(level).Get();
}

void SetGarageLevelIsPlayed(int level, bool played) {
    GaragePlayed(level).Set(played);
}

int GetPlayerRank() {
    // Clamped here as well as in SetPlayerRank, so a stored rank out of range still reads as a
    // valid one.
    return std::clamp(kRank.Get(), 1, kLastRank);
}

void SetPlayerRank(int rank) {
    kRank.Set(std::clamp(rank, 1, kLastRank));
}

int GetPlayerScore() {
    constexpr int kLastScore = 12, kScorePerRank = 100;
    kScore.Get();  // only so that the key exists
    // The last rank scores 12 and each place above it adds 100, so ten places up gives 10 * 100 +
    // 12 = 1012. The number stored by SetPlayerScore plays no part.
    return (kLastRank - std::clamp(kRank.Find().value_or(0), 0, kLastRank)) * kScorePerRank + kLastScore;
}

void SetPlayerScore(int score) {
    kScore.Set(score);
}

bool GetPlayerIsKing() {
    return kIsKing.Get();
}

void SetPlayerKing() {
    kIsKing.Set(true);
}

std::string GetPlayerName() {
    const std::string name = kName.Get();
    // Tidied on reading too, since the stored name need not have come through SetPlayerName. If
    // nothing is left, the default name takes its place.
    std::string typed = AsTyped(name);
    if (typed.empty()) typed = kName.fallback;
    // A name that no one could type is kept as it shows, so the store stays small.
    if (typed != name) kName.Set(typed);
    return typed;
}

void SetPlayerName(std::string name) {
    kName.Set(AsTyped(name));
}

int GetPlayerFlagIndex() {
    return kFlagIndex.Get();
}

// The flag index and the country code are separate keys; setting one leaves the other as it was.
void SetPlayerFlagIndex(int index) {
    kFlagIndex.Set(index);
}

std::string GetPlayerCountryCode() {
    return kCountryCode.Get();
}

void SetPlayerCountryCode(std::string code) {
    kCountryCode.Set(std::move(code));
}

bool IsFeverTutorialPlayed() {
    return kFeverTutorial.Get();
}

void SetFeverTutorialPlayed(bool played) {
    kFeverTutorial.Set(played);
}

bool IsGarageTutorialPlayed() {
    return kGarageTutorial.Get();
}

void SetGarageTutorial(bool played) {
    kGarageTutorial.Set(played);
}

bool IsDragTutorialPlayed() {
    return kDragTutorial.Get();
}

void SetDragTutorial(bool played) {
    kDragTutorial.Set(played);
}

bool IsTutorialPlayed(int phase) {
    return TutorialPhase(phase).Get();
}

void SetTutorialPlayed(int phase) {
    TutorialPhase(phase).Set(phase);
}

bool GetNosTutorialPlayed() {
    return kNosTutorial.Get();
}

// Like the two setters below, it takes no argument, so it cannot take the mark back. The fever,
// garage and drag setters pass a bool on instead.
void SetNosTutorialPlayed() {
    kNosTutorial.Set();
}

bool GetModRewardTutorialPlayed() {
    return kModRewardTutorial.Get();
}

void SetModRewardTutorialPlayed() {
    kModRewardTutorial.Set();
}

bool GetBoostersTutorialPlayed() {
    return kBoostersTutorial.Get();
}

void SetBoostersTutorialPlayed() {
    kBoostersTutorial.Set();
}

}  // namespace vantorq::PreferenceManager
