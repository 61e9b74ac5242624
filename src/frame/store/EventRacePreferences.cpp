/*
 * Stores the event race's start time and level and, for seven rivals, a name, flag, score,
 * progress and chance, each under a key with the rival's index. A level increase redraws names and
 * flags and sets scores and progress anew, while the chances are dealt separately. Names and flags
 * come from LeaderboardManager::Instance, which must be set before one is drawn.
 */
#include "frame/store/Preference.h"
#include "frame/store/PreferenceManager.h"
#include "meta/ranking/LeaderboardManager.h"

// The keys of the event race and its rivals.
namespace vantorq::PreferenceManager {
namespace {

constexpr int kRivalCount = 7;
constexpr int kScorePerLevel = 1000;

const DatePreference kStartTime{{"TimeEventRaceDateTime"}};
const Preference<int> kLevel{"TimeEventRaceLevel", 1, IfAbsent::Write};

Preference<std::string> Name(int rival) {
    return {JoinKey("TimeEventCarName", rival)};
}

Preference<int> Flag(int rival) {
    return {JoinKey("TimeEventCarFlagIndex", rival)};
}

Preference<int> Score(int rival) {
    return {JoinKey("TimeEventCarScore", rival), 0, IfAbsent::Write};
}

Preference<float> Progress(int rival) {
    return {JoinKey("TimeEventCarSlider", rival), 0.6f, IfAbsent::Write};
}

Preference<int> Chance(int rival) {
    return {JoinKey("TimeEventCarChance", rival)};
}

}  // namespace

WallClock::Moment GetTimeEventRaceTime() {
    return kStartTime.Get();
}

void SetTimeEventRaceTime(WallClock::Moment moment) {
    kStartTime.Set(moment);
}

int GetTimeEventRaceLevel() {
    // Clamped on reading, so a stored level out of range does not reach the rivals' score.
    return std::clamp(kLevel.Get(), 1, kHighestSavedLevel);
}

void SetTimeEventRaceLevel(int level) {
    kLevel.Set(level);
}

void IncreaseTimeEventRaceLevel() {
    // The level goes up first, because the rivals' new score is worked out from it.
    kLevel.Add(1);
    UpdateTimeEventCars();
}

void UpdateTimeEventCars() {
    // Level 1 gives 0 and level 3 gives (3 - 1) * 1000 = 2000. The 1.0 makes this a double, so a
    // high level cannot overflow int on the way.
    const int score = ToInt((GetTimeEventRaceLevel() - 1.0) * kScorePerLevel);
    for (int rival = 0; rival < kRivalCount; ++rival) {
        SetTimeEventCarName(rival);
        SetTimeEventCarFlagIndex(rival);
        Score(rival).Set(score);
        Progress(rival).Set(Progress(rival).fallback);
    }
}

std::string GetTimeEventCarName(int rival) {
    // A missing name is drawn once and stored, so later reads give the same one.
    if (!Name(rival).Find()) SetTimeEventCarName(rival);
    return Name(rival).Get();
}

void SetTimeEventCarName(int rival) {
    Name(rival).Set(LeaderboardManager::Instance->GetRandomName());
}

int GetTimeEventCarFlagIndex(int rival) {
    if (!Flag(rival).Find()) SetTimeEventCarFlagIndex(rival);
    return Flag(rival).Get();
}

void SetTimeEventCarFlagIndex(int rival) {
    Flag(rival).Set(LeaderboardManager::Instance->GetRandomFlagIndex());
}

int GetTimeEventCarScore(int rival) {
    return Score(rival).Get();
}

void SetTimeEventCarScore(int rival, int score) {
    Score(rival).Set(score);
}

float GetTimeEventCarSlider(int rival) {
    return Progress(rival).Get();
}

void SetTimeEventCarSlider(int rival, float value) {
    Progress(rival).Set(value);
}

int GetTimeEventCarChance(int rival) {
    if (const std::optional<int> chance = Chance(rival).Find()) return *chance;
    ResetTimeEventCarsChance();
    return 0;
}

void SetTimeEventCarChance(int rival, int chance) {
    Chance(rival).Set(chance);
}

// The first rival and the last get none.
void ResetTimeEventCarsChance() {
    // Five chances for rivals 1 to 5. Shuffling only reorders them, so each is dealt exactly once.
    std::array chances{100, 93, 25, 30, 10};
    for (int rival = 1; const int chance : Helper::Shuffle(chances)) Chance(rival++).Set(chance);
}

void TimeEventRaceReset() {
    kLevel.Delete();
    // All seven are cleared, since the deal below writes no chance for rivals 0 and 6. Names and
    // flags are drawn again when next read, and the start time stays.
    for (int rival = 0; rival < kRivalCount; ++rival) {
        Name(rival).Delete();
        Flag(rival).Delete();
        Score(rival).Delete();
        Progress(rival).Delete();
        Chance(rival).Delete();
    }
    ResetTimeEventCarsChance();
}

}  // namespace vantorq::PreferenceManager
