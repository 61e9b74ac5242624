/*
 * Checks the stored preferences from the typed getters down to the JSON text on disk. A test sets
 * values or opens a prepared file, then reads through PreferenceManager or looks into the store
 * itself. Some getters write their default when they are first asked, and unreadable values count
 * as absent. The store is one shared object, so the fixture empties it before and after each test.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "frame/GameSession.h"
#include "frame/files/SafeFile.h"
#include "frame/shared/LaunchOptions.h"
#include "frame/store/DateText.h"
#include "frame/store/PreferenceManager.h"
#include "frame/store/PreferenceStore.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace vantorq {
namespace {

using namespace PreferenceManager;
using namespace std::chrono_literals;

class PreferencesTest : public EngineTest {
protected:
    PreferencesTest() { store = {}; }
    ~PreferencesTest() override {
        store = {};
        // The launch options are shared in the same way, and one test points them at its own
        // folder, which is gone afterwards.
        LaunchOptions::Current() = {};
    }

    void OpenOn(const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the store opens it.
        std::ofstream(file) << text;
        store.Open(file);
    }

    PreferenceStore& store = PreferenceStore::Current();
    TempFolder folder;
    // Built from the folder, and so declared after it, because members are initialised in the
    // order of their declaration.
    const std::filesystem::path file = folder.Path() / "preferences.json";
};

TEST_F(PreferencesTest, ANewPlayersDefaultsAreAnsweredAndOnlySomeAreWritten) {
    EXPECT_EQ(GetDiamond(), 1);
    EXPECT_EQ(GetFakeLevel(), 1);
    EXPECT_EQ(GetTopSpeed(), 75);
    EXPECT_TRUE(GetFreeSpinActive());
    EXPECT_FALSE(IsSpinUnlocked());
    // The getters above answered with defaults and left no trace in the store.
    EXPECT_EQ(store.ToJson(), "{}");

    // From here on, asking is enough to store the default: the first tire level as 1, the first
    // engine level as 0, and so on. The free spin is stored the other way round, so setting it to
    // false writes 1.
    GetCarModLevel(MergeType::Tires);
    GetCarModLevel(MergeType::Engine);
    GetPlayerCarSkillLockState(SkillType::NOS);
    GetPlayerCarSkillLockState(SkillType::Unequippable_Wheel);
    GetPlayerCarXP();
    GetPlayerName();
    GetSoundState();
    SetFreeSpinActive(false);
    EXPECT_EQ(store.ToJson(), R"({"Engine_level": 0, "Free Spin": 1, "PlayerCarSkillNOS": 3, )"
                              R"("PlayerCarSkillUnequippable_Wheel": 2, "PlayerCarXP": 10.0, "PlayerName": "Player", )"
                              R"("Tires_level": 1, "isSoundOn": 1})");
}

TEST_F(PreferencesTest, NewPartsAreDealtThreeLevelsBelowTheFittedOne) {
    // Three levels are taken off but never below 1: 48 gives 45 and 5 gives 2, while 4 and 0 both
    // give 1.
    for (const auto& [fitted, dealt] : {std::pair{0, 1}, {4, 1}, {5, 2}, {48, 45}}) {
        SetPlayerModLevel(MergeType::Engine, fitted);
        EXPECT_EQ(GetPlayerModLevel(MergeType::Engine), dealt);
    }
}

// An owned item opens the next level of its kind, so tire 2 is unlocked. No engine is owned, so
// engine 1 is open and engine 2 remains locked.
TEST_F(PreferencesTest, TheCatalogueStartsWithTheStockTireOwned) {
    using enum PurchaseState;
    const ItemDataDict items = GetAllItemDataDict(2);
    EXPECT_EQ(items.at(MergeType::Tires),
              (std::vector<ItemData>{{MergeType::Tires, 1, Owned}, {MergeType::Tires, 2, Unlocked}}));
    EXPECT_EQ(items.at(MergeType::Engine),
              (std::vector<ItemData>{{MergeType::Engine, 1, Unlocked}, {MergeType::Engine, 2, Locked}}));
}

TEST_F(PreferencesTest, TheEventRivalsAreDealtEachChanceOnce) {
    // Nothing has been dealt yet, so rival 3 reads 0. Once the loop has begun with rival 1 the
    // chances are there, and rival 3 has one when asked again. Their order is left open.
    EXPECT_EQ(GetTimeEventCarChance(3), 0);
    std::vector<int> chances;
    for (int rival = 1; rival <= 5; ++rival) chances.push_back(GetTimeEventCarChance(rival));
    EXPECT_THAT(chances, testing::UnorderedElementsAre(100, 93, 25, 30, 10));
}

TEST_F(PreferencesTest, TheNewPlayerWipeKeepsTheSettings) {
    SetMusicState(false);
    SetDiamond(9);
    DeleteAllButSettings();
    // The gems are gone and the music setting stays. A setting that was never stored is not added
    // by the wipe.
    EXPECT_EQ(store.ToJson(), R"({"isMusicOn": 0})");
}

TEST_F(PreferencesTest, WhatDoesNotParseOrIsOfTheWrongKindReadsAsAbsent) {
    OpenOn(R"({"fakeLevel": "seven", "Diamond": 2.5, "top_speed": 99999999999, "Income": [3], "Cell00Mod": "Kettle",
               "Item_Data_Tires_1": "Lost", "TimeSpan": "soon", "DateTime": "2026-02-30 10:00:00"})");
    // The thirtieth of February is no date, so the current time is answered instead. The clock is
    // read first to give a lower bound for it.
    const WallClock::Moment before = WallClock::Now();
    EXPECT_EQ(GetFakeLevel(), 1);
    EXPECT_EQ(GetDiamond(), 1);
    EXPECT_EQ(GetTopSpeed(), 75);
    EXPECT_EQ(GetIncome(), 1);
    EXPECT_EQ(MergeboardSlotGetType("Cell00"), MergeType::None);
    EXPECT_EQ(GetItemState(MergeType::Tires, 1), PurchaseState::Owned);
    EXPECT_EQ(GetTimeSpan(), 0s);
    EXPECT_GE(GetDateTime(), before);
}

// The store is a text file that anyone can edit: a number that says the same in another form still counts.
TEST_F(PreferencesTest, ANumberWrittenInAnotherFormReadsAsThatNumber) {
    // Whole numbers count as a plain number, in quotes or with an exponent. A fraction, a leading
    // space or a value beyond int, such as 3e9, falls back to the default level of 1.
    const std::pair<const char*, int> levels[] = {{"13.0", 13},     {R"("13")", 13}, {"1.3e1", 13}, {"13.5", 1},
                                                  {R"("13.5")", 1}, {R"(" 13")", 1}, {"3e9", 1}};
    for (const auto& [written, read] : levels) {
        OpenOn(fmt::format(R"({{"fakeLevel": {}}})", written));
        EXPECT_EQ(GetFakeLevel(), read) << written;
    }
    OpenOn(R"({"Money": 20000, "Diamond": "93", "isMusicOn": 0.0, "PlayerCarXP": "44.5"})");
    EXPECT_EQ(GetMoney(), 20000);
    EXPECT_EQ(GetDiamond(), 93);
    EXPECT_FALSE(GetMusicState());
    EXPECT_EQ(GetPlayerCarXP(), 44.5f);
}

// Typing stops at the limit by characters, not bytes; a saved name that is longer shows, and is kept, as cut.
TEST_F(PreferencesTest, AStoredNameIsCutToWhatCouldBeTyped) {
    // The limit is 14 characters. The first name has 15 and loses its X, though its accented
    // letters take two bytes each. Control characters are dropped, and a name with nothing left
    // becomes "Player".
    const std::pair<std::string, std::string> names[] = {
        {"Zoë Überholer-X", "Zoë Überholer-"},
        {"ÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅ", "ÅÅÅÅÅÅÅÅÅÅÅÅÅÅ"},
        {"Tab\tName", "TabName"},
        {std::string(1 << 20, 'A'), std::string(kLongestPlayerName, 'A')},
        {"\n", "Player"}};
    for (const auto& [stored, shown] : names) {
        OpenOn(nlohmann::json{{"PlayerName", stored}}.dump());
        EXPECT_EQ(GetPlayerName(), shown);
        // Reading the name also puts the cut form into the store, so the overlong one is not
        // carried on.
        EXPECT_EQ(store.FindString("PlayerName"), shown);
    }
    SetPlayerName("Fourteen chars and more");
    EXPECT_EQ(GetPlayerName(), "Fourteen chars");
}

TEST_F(PreferencesTest, DatesAndDurationsReadBackUnchanged) {
    const WallClock::Moment moment = std::chrono::local_days(2026y / 3 / 14) + 9h + 26min + 53s + 5us;
    // The fraction has seven digits, in steps of 100 nanoseconds, so five microseconds appear as
    // 0000050.
    EXPECT_EQ(DateText::Format(moment), "2026-03-14 09:26:53.0000050");
    EXPECT_EQ(DateText::ParseMoment(DateText::Format(moment)), moment);

    const std::pair<std::chrono::microseconds, const char*> durations[] = {
        {0s, "00:00:00"}, {51h + 15500ms, "2.03:00:15.5000000"}, {-90s, "-00:01:30"}};
    for (const auto& [duration, text] : durations) {
        EXPECT_EQ(DateText::Format(duration), text);
        EXPECT_EQ(DateText::ParseDuration(text), duration);
    }
}

TEST_F(PreferencesTest, EachKindOfValueSurvivesTheFile) {
    store.Open(file);
    store.SetInt("int", -7);
    store.SetFloat("whole", 5000);
    // JSON has no infinity, so this value comes back as the largest float.
    store.SetFloat("infinite", INFINITY);
    store.SetString("text", "Zoë \"Z\"\n");
    store.Flush();

    // Opened again so that the values below come from the file and not from memory.
    store.Open(file);
    EXPECT_EQ(store.FindInt("int"), -7);
    EXPECT_EQ(store.FindFloat("whole"), 5000);
    EXPECT_EQ(store.FindFloat("infinite"), std::numeric_limits<float>::max());
    EXPECT_EQ(store.FindString("text"), "Zoë \"Z\"\n");
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    // The text breaks off inside a key, so even the complete level before it is not taken over.
    // The file is kept under another name, and one problem is reported.
    OpenOn(R"({"fakeLevel": 7, "Mon)");
    ExpectProblems(1);
    EXPECT_EQ(store.ToJson(), "{}");
    EXPECT_TRUE(exists(folder.Path() / "preferences.json.damaged"));
}

TEST_F(PreferencesTest, AChangeIsWrittenWithinSecondsButNotAtOnce) {
    // Set before the session is created, so that it works in the test's own folder.
    LaunchOptions::Current().dataFolder = folder.Path();
    GameSession session;
    int writes = 0;
    for (int frame = 0; frame < 600; ++frame) {
        SetMoney(frame);
        RunFrames();
        session.Update();
        // Writes may still be under way when Update returns, so they are awaited before the file
        // is looked for.
        SafeFile::AwaitWrites();
        // Removing the file tells whether one was written since the last frame, and clears the way
        // to notice the next write. The 600 changes must end up in only three writes.
        writes += std::filesystem::remove(file);
    }
    EXPECT_EQ(writes, 3);
}

TEST_F(PreferencesTest, AFolderThatCannotBeWrittenGivesOneWarning) {
    store.Open(folder.Path() / "missing" / "preferences.json");
    for (int gems = 0; gems < 3; ++gems) {
        // Each round changes the value and flushes it, so the write fails three times and is
        // reported once. The values stay in memory, and the last one, 2, is still answered.
        SetDiamond(gems);
        store.Flush();
    }
    ExpectProblems(1);
    EXPECT_EQ(GetDiamond(), 2);
}

}  // namespace
}  // namespace vantorq
