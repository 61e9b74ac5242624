/*
 * Exercises how the game's files survive a failing disk, a kill, damage and deletion, working on
 * real files in a temporary folder. Fakes derived from FileLayer fail, stall or watch the disk; a
 * test hands one to a single SafeFile call or puts it under the whole game with
 * FileLayer::UseDisk. Data, PreferenceStore::Current() and LaunchOptions::Current() are shared by
 * the whole process, so the fixture points them at its folder and resets what it set. A start of
 * the game is played by Reload, often inside a GameSession whose end stands for quitting. Problems
 * that a test provokes are declared with ExpectProblems.
 */
#include <atomic>
#include <fstream>
#include <latch>
#include <thread>

#include "engine/core/Random.h"
#include "frame/GameSession.h"
#include "frame/data/Data.h"
#include "frame/files/NrbfRecords.h"
#include "frame/files/SafeFile.h"
#include "frame/shared/LaunchOptions.h"
#include "frame/store/PreferenceManager.h"
#include "frame/store/PreferenceStore.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace vantorq {
namespace {

using namespace std::string_literals;

// Gives each test its own data folder and a fresh load from it. Because the game's state is
// global, the destructor undoes what the constructor and the tests set; a test that opens the
// preference store by hand has to put that back itself.
class SaveFilesTest : public EngineTest {
protected:
    // The folder is a member, so it exists before this body runs. The data folder has to be set
    // before Reload, since the paths of the files follow from it.
    SaveFilesTest() {
        LaunchOptions::Current().dataFolder = folder.Path();
        Reload();
    }
    // Runs before the folder member is destroyed. The real disk comes back first, so a test that
    // ends early while a fake is in use does not leave it to the next one.
    ~SaveFilesTest() override {
        FileLayer::UseDisk(nullptr);
        LaunchOptions::Current() = {};
        Data::isDataLoaded = false;
    }

    // Loads the game's data as a start does. The flag is cleared first so that Load does not take
    // the data of the last load as still good.
    static void Reload() {
        Data::isDataLoaded = false;
        Data::Load();
    }

    // A save that differs from a new player's in its cars, its level and its timers, so that
    // losing it shows in a comparison. The mending tests rely on the 4 given here: it is the level
    // they expect to get back from this save.
    static PlayerData Veteran() {
        PlayerData save;
        save.ActivateCar(7, false);
        save.ModifyPlayerLevelData(4, 1, 37, true);
        // The second timer holds a default moment, so a save with one set date and one at the
        // clock's zero has to survive as well.
        save.timerInitDates = {WallClock::Moment(std::chrono::seconds(1'800'000'000)), WallClock::Moment()};
        return save;
    }

    TempFolder folder;
};

/// Fails at one operation, counted from 0. A failing write leaves half of its bytes behind, as a full disk does.
class FailingFiles : public FileLayer {
public:
    // The number is the count of operations that succeed first: 0 fails the very first one, 2 lets
    // two through and fails the third.
    explicit FailingFiles(int failingOperation) : untilFailure_(failingOperation) {}

    int Create(const std::filesystem::path& path) override { return Works() ? FileLayer::Create(path) : -1; }
    // Works is asked once and before the write, so that the count moves on by one whatever the
    // disk answers. The bytes go out even when the operation is to fail: of the 9 bytes of "new
    // state", 4 reach the file and the call still returns false.
    bool Write(int file, std::string_view bytes) override {
        const bool works = Works();
        return FileLayer::Write(file, works ? bytes : bytes.substr(0, bytes.size() / 2)) && works;
    }
    bool Sync(int file) override { return Works() && FileLayer::Sync(file); }
    // The real close comes first, so the file is closed even when this operation is the one that
    // reports a failure. In the other order a failure would leave the file open.
    bool Close(int file) override { return FileLayer::Close(file) && Works(); }
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return Works() && FileLayer::Rename(from, to);
    }

private:
    // Compares before it counts down, so exactly one call fails. Starting from 1 the calls give
    // true, then false as the count stands at 0, then true again as it goes below 0.
    bool Works() { return untilFailure_-- != 0; }

    int untilFailure_;
};

// Writes the same new contents again and again, failing one operation later at each attempt, until
// an attempt meets no failure. After each failed attempt the file must still read as before.
TEST_F(SaveFilesTest, WhicheverOperationFailsTheFileKeepsItsOldContents) {
    const auto path = folder.Path() / "file";
    SafeFile::Write(path, "old state");
    int operation = 0;
    // Each attempt needs a new FailingFiles, as the counter inside is used up by a write. The loop
    // ends at the first number that lies beyond the operations of one write.
    for (; !SafeFile::Write(path, "new state", std::make_shared<FailingFiles>(operation)); ++operation)
        EXPECT_EQ(SafeFile::Read(path), "old state");
    // Operations 0 to 4 each made a write fail and number 5 was never reached. This matches the
    // five calls that FailingFiles counts; a further counted step in the write would raise the
    // number.
    EXPECT_EQ(operation, 5);
    EXPECT_EQ(SafeFile::Read(path), "new state");
    // Five failures in a row on one file count as one problem.
    ExpectProblems(1);
}

/// Notes the thread on which each file is synced.
class WatchedFiles : public FileLayer {
public:
    // Notes the thread before passing the call on, so the note is there even if the sync itself
    // fails.
    bool Sync(int file) override {
        syncedOn = std::this_thread::get_id();
        return FileLayer::Sync(file);
    }

    // A default id belongs to no thread, which lets a test tell "never synced" from "synced
    // somewhere".
    std::thread::id syncedOn;
};

// Covers what a caller may rely on after WriteLater: a read sees the newest contents asked for,
// and a direct Write made afterwards is not overtaken by the older one still in the queue.
TEST_F(SaveFilesTest, AFileWrittenLaterIsSyncedOnAnotherThreadAndInTheOrderAsked) {
    const auto path = folder.Path() / "file";
    const auto watched = std::make_shared<WatchedFiles>();
    SafeFile::WriteLater(path, "first", watched);
    SafeFile::WriteLater(path, "second", watched);
    // Nothing awaits the writer before this read, so the answer must follow what was asked and not
    // what the disk happens to hold at the moment.
    EXPECT_EQ(SafeFile::Read(path), "second");
    // The first check proves that a sync took place at all; without it the second would pass on
    // the default id as well.
    EXPECT_NE(watched->syncedOn, std::thread::id());
    EXPECT_NE(watched->syncedOn, std::this_thread::get_id());

    // The queued contents are older than the direct write. If they landed after it, the file would
    // go back to "asked earlier".
    SafeFile::WriteLater(path, "asked earlier");
    SafeFile::Write(path, "written now");
    EXPECT_EQ(SafeFile::Read(path), "written now");

    // Both writes fail at creating the file, one straight after the other, and so make up a single
    // run of failures with one problem. The file keeps the contents of the last write that held.
    for (int attempt = 0; attempt < 2; ++attempt) SafeFile::WriteLater(path, "lost", std::make_shared<FailingFiles>(0));
    SafeFile::AwaitWrites();
    ExpectProblems(1);
    EXPECT_EQ(SafeFile::Read(path), "written now");
}

/// Holds the first file at its sync until it is let go, as a slow disk does, and counts the syncs.
class StuckFiles : public FileLayer {
public:
    // The increment and the test are one atomic step, so just the first sync signals and waits;
    // the later ones pass straight through. The signal comes before the wait, or the test would
    // wait for a writer that waits for the test.
    bool Sync(int file) override {
        if (syncs++ == 0) {
            reached.count_down();
            letGo.wait();
        }
        return FileLayer::Sync(file);
    }

    // Atomic because the writer's thread counts while the test's thread holds the object too.
    std::atomic<int> syncs = 0;
    // The first latch tells the test that the writer is inside the sync, the second lets the
    // writer go on. A latch cannot be reset, so an object serves one stall.
    std::latch reached{1}, letGo{1};
};

// Holds the writer inside its first file while six more copies are asked for, three for each of
// two files. Copies that are still waiting give way to newer ones of the same file, but their
// callers are answered all the same.
TEST_F(SaveFilesTest, WhileTheDiskIsBusyOnlyTheNewestCopyOfEachFileWaits) {
    const auto one = folder.Path() / "one", other = folder.Path() / "other";
    const auto stuck = std::make_shared<StuckFiles>();
    int toldSaved = 0;
    // Adds 1 for an answer of true and 0 for false, so the total counts the callers who were told
    // that their copy is saved.
    const SafeFile::Answer tell = [&](bool saved) { toldSaved += saved; };
    SafeFile::WriteLater(one, "first", stuck, tell);
    // Without this wait the writer might not have taken "first" yet, and "first" would then give
    // way to the later copies like the others, leaving two syncs instead of three.
    stuck->reached.wait();
    for (const char* copy : {"second", "third", "newest"}) {
        SafeFile::WriteLater(one, copy, stuck, tell);
        SafeFile::WriteLater(other, copy, stuck, tell);
    }
    // Let go after all the copies are queued; any earlier, the writer could take "second" or
    // "third" to the disk and the number of syncs would depend on timing.
    stuck->letGo.count_down();
    SafeFile::AwaitWrites();
    // One sync for "first", then one for "newest" of each of the two files: 1 + 2 = 3. "second"
    // and "third" never reach the disk.
    EXPECT_EQ(stuck->syncs, 3) << "the first, then the newest of each";
    // One answer for the first copy and two for each of the three rounds: 1 + 3 × 2 = 7.
    EXPECT_EQ(toldSaved, 7) << "a copy that gave way is saved with the newer one";
    EXPECT_EQ(SafeFile::Read(one), "newest");
    EXPECT_EQ(SafeFile::Read(other), "newest");
}

// A run of failures belongs to one file and ends when that file is written. Here "one" fails twice
// and is logged once; its success ends the run, so the next failure is logged anew. "other" fails
// twice with no success of its own in between, so the second failure adds nothing, whatever "one"
// did meanwhile.
TEST_F(SaveFilesTest, EachFileIsLoggedOnceARunOfFailures) {
    const struct {
        const char* file;
        bool works;
        int logged;  // lines so far
    } steps[] = {{"one", false, 1}, {"other", true, 1}, {"one", false, 1},  {"other", false, 2},
                 {"one", true, 2},  {"one", false, 3},  {"other", false, 3}};
    // The steps are checked against this count, so what was logged before does not matter.
    const int before = Log::ProblemCount();
    for (const auto& [file, works, logged] : steps) {
        SafeFile::WriteLater(folder.Path() / file, "state",
                             works ? std::make_shared<FileLayer>() : std::make_shared<FailingFiles>(0));
        // Awaited at each step, so that a copy does not give way to the next one for the same file
        // and the count is settled before it is compared.
        SafeFile::AwaitWrites();
        EXPECT_EQ(Log::ProblemCount() - before, logged) << file;
    }
    ExpectProblems(3);
}

/// A folder in the way of the file's draft, as a full or broken disk would be.
void Block(const std::filesystem::path& file) {
    // The += appends to the last part of the path and does not add a part: preferences.json
    // becomes preferences.json.new, the name under which the draft is written.
    const auto draft = std::filesystem::path(file) += ".new";
    std::filesystem::create_directory(draft);
    // With something inside, the folder cannot be taken away by a plain remove, which deletes just
    // empty folders.
    std::ofstream(draft / "in the way") << "x";
}

// Needs remove_all because the folder is not empty. It does nothing when the folder is already
// gone, so a test may unblock the same file twice.
void Unblock(const std::filesystem::path& file) {
    std::filesystem::remove_all(std::filesystem::path(file) += ".new");
}

// Runs each of the three files through the same course, once with the retry made by the game's
// frames and once by a flush, as when the game goes to the background. In both the failure is
// logged once, the change outlives a reload while the disk still fails, and the file holds it once
// the way is clear.
TEST_F(SaveFilesTest, AFailedWriteOfEachFileShowsAtOnceKeepsTheChangeAndIsTriedAgainUntilItHolds) {
    const auto preferences = folder.Path() / "preferences.json";
    // One more than the value in force, so that the built-in record cannot pass for the changed
    // one.
    const int inflation = Data::mainParameters.gameParameters.modInflation + 1;
    const auto tuned = [inflation](const DebugParameters& tuning) {
        return tuning.gameParameters.modInflation == inflation;
    };
    const struct {
        std::filesystem::path file;
        // As its failure names it.
        std::string holding;
        // Changes the value through the game's own calls, which ask for the write themselves; the
        // test adds no save of its own.
        std::function<void()> change;
        // As the game reads it again, with the disk still failing.
        std::function<bool()> keepsIt;
        // Whether the file on the disk holds the change, judged by its bytes and not by what the
        // game has in memory.
        std::function<bool()> holdsIt;
    } files[] = {
        {preferences, "progress", [] { PreferenceManager::SetMusicState(false); },
         [] { return !PreferenceManager::GetMusicState(); },
         [&] { return SafeFile::Read(preferences).value_or("").find(R"("isMusicOn": 0)") != std::string::npos; }},
        {Data::PlayerDataPath(), "progress", [] { Data::playerData.ActivateCar(7, true); },
         [] { return Data::playerData.GetActiveCarIndex() == 7; },
         [] {
             // The file may not exist, so the result is tested before it is used; a missing file
             // then fails the check instead of the whole run.
             const auto bytes = SafeFile::Read(Data::PlayerDataPath());
             return bytes && Nrbf::Load<PlayerData>(*bytes).GetActiveCarIndex() == 7;
         }},
        {Data::DebugParametersPath(), "the tuning record",
         [inflation] {
             DebugParameters tuning = Data::mainParameters;
             tuning.gameParameters.modInflation = inflation;
             Data::SaveDebugParametersData(tuning);
         },
         [&] { return tuned(Data::mainParameters) && tuned(Data::LoadDebugParametersData()); },
         [&] {
             const auto bytes = SafeFile::Read(Data::DebugParametersPath());
             return bytes && tuned(Nrbf::Load<DebugParameters>(*bytes));
         }}};
    // One step of the game. The session's Update has to be called as well as the engine's frames,
    // for it is there that the session deals with writes that failed.
    const auto frame = [this](GameSession& session) {
        RunFrames();
        session.Update();
    };
    for (const bool goesToTheBackground : {false, true}) {
        for (const auto& [file, holding, change, keepsIt, holdsIt] : files) {
            const std::string what = file.filename().string() + (goesToTheBackground ? " in the background" : "");
            // Removes what the round before wrote; otherwise its contents could already satisfy
            // holdsIt.
            std::filesystem::remove(file);
            GameSession session;
            Reload();
            // Whatever the start itself wants written is written before the disk is blocked, so
            // that the one failure counted below belongs to the change.
            session.Flush();
            Block(file);
            const int before = Log::ProblemCount();
            testing::internal::CaptureStderr();
            change();
            // Nothing waits for the writer here: its answer comes to the game's frames.
            for (int frames = 0; frames < 1500 && Log::ProblemCount() == before; ++frames) {
                frame(session);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            EXPECT_EQ(Log::ProblemCount(), before + 1) << what;
            // Loads again while the file is still blocked. The file does not have the change, so
            // it must come from what the game still owes to the disk.
            Reload();
            EXPECT_TRUE(keepsIt()) << what;
            Unblock(file);

            if (goesToTheBackground) {
                session.Flush();
            } else {
                constexpr float kRetrySeconds = 4;
                // Turns the seconds into a number of frames, which are run without sleeping.
                // Rounding matters, as cutting off a result just below a whole number would lose a
                // frame.
                for (int frames = RoundToInt(kRetrySeconds / kFrame); frames > 0; --frames) frame(session);
            }
            EXPECT_TRUE(holdsIt()) << what;
            // The count has not moved since the failure, so neither further failed attempts nor
            // the success at last are counted as problems.
            EXPECT_EQ(Log::ProblemCount(), before + 1) << what;
            ExpectProblems(1);
            const std::string log = testing::internal::GetCapturedStderr();
            EXPECT_THAT(log, testing::HasSubstr(fmt::format("{}: {} is not being saved", file.string(), holding)));
            EXPECT_THAT(log, testing::HasSubstr(file.string() + " is written at last")) << what;
        }
    }
}

// Deletes everything while drafts cannot be written, with newer progress still unsaved, and checks
// that neither the old files nor that progress comes back. The disk recovers either during the
// session or after it has ended.
TEST_F(SaveFilesTest, AWipeOnAFailingDiskHoldsOnceTheDiskDoes) {
    // Copied before anything is tuned, since Data::mainParameters changes along with the record
    // that is saved.
    const DebugParameters builtIn = Data::mainParameters;
    const std::filesystem::path files[] = {folder.Path() / "preferences.json", Data::PlayerDataPath(),
                                           Data::DebugParametersPath()};
    // Starts from the built-in record each time, so two calls do not add up.
    const auto tune = [&builtIn](int inflation) {
        DebugParameters tuning = builtIn;
        tuning.gameParameters.modInflation = inflation;
        Data::SaveDebugParametersData(tuning);
    };
    for (const bool backWhilePlaying : {true, false}) {
        const std::string what = backWhilePlaying ? "disk back while playing" : "disk back after quitting";
        {
            // Lives inside the inner block, so that its end plays the quit. When the disk is to
            // come back later, the files are still blocked at that moment.
            GameSession session;
            Reload();
            PreferenceManager::SetFakeLevel(7);
            Data::playerData = Veteran();
            Data::SavePlayerData();
            tune(builtIn.gameParameters.modInflation + 1);
            // Puts the first progress on the disk, so there are real files to delete once the way
            // is blocked.
            session.Flush();

            // Stands in the way of the drafts and not of the files themselves, so unlike on
            // ReadOnlyDisk a file can still be removed.
            for (const auto& file : files) Block(file);
            // Progress that is still owed to the disk is wiped as well.
            PreferenceManager::SetFakeLevel(8);
            Data::playerData.ModifyPlayerLevelData(5, 1, 40, true);
            Data::SavePlayerData();
            tune(builtIn.gameParameters.modInflation + 2);
            PreferenceManager::DeleteAll();
            Data::DeletePlayerData();
            Data::DeleteDebugParameters();
            ExpectProblems(3);  // the save, written with the store, and the tuning record could not be

            if (backWhilePlaying) {
                for (const auto& file : files) Unblock(file);
                // Time enough in simulated seconds for the session to try again by itself; no
                // flush is called here.
                constexpr float kRetrySeconds = 4;
                for (int frames = RoundToInt(kRetrySeconds / kFrame); frames > 0; --frames) {
                    RunFrames();
                    session.Update();
                }
                // What was deleted is not written back.
                EXPECT_EQ(SafeFile::Read(Data::PlayerDataPath()), std::nullopt) << what;
                EXPECT_EQ(SafeFile::Read(Data::DebugParametersPath()), std::nullopt) << what;
            }
        }
        // Needed for the round in which the disk stayed broken until after the quit; in the other
        // round the folders are already gone.
        for (const auto& file : files) Unblock(file);

        // Plays the next start of the game, which has just the folder to go by. Levels 7 and 8,
        // the cars and both tunings must all be forgotten.
        const GameSession next;
        Reload();
        EXPECT_FALSE(PreferenceStore::Current().HasKey("fakeLevel")) << what;
        EXPECT_EQ(Data::playerData, PlayerData{}) << what;
        EXPECT_EQ(Data::mainParameters, builtIn) << what;
    }
}

/// A disk that takes no writes at all: it refuses even to delete a file that is not there, as a read-only one does.
class ReadOnlyDisk : public FileLayer {
public:
    // Refusing to create is enough to stop a write, so Write, Sync and Close are left as they are:
    // no file is ever handed out for them.
    int Create(const std::filesystem::path&) override { return -1; }
    bool Rename(const std::filesystem::path&, const std::filesystem::path&) override { return false; }
    bool Remove(const std::filesystem::path&) override { return false; }
};

// Wipes the game's files on a disk that refuses deletion too. A missing file counts as deleted
// even though the disk says no; one that is there is owed, reads as gone for the rest of the
// session, and is deleted if the disk recovers in time.
TEST_F(SaveFilesTest, AWipeOnADiskThatTakesNoWritesOwesOnlyTheFilesThatAreThere) {
    const DebugParameters builtIn = Data::mainParameters;
    DebugParameters tuned = builtIn;
    ++tuned.gameParameters.modInflation;
    const std::filesystem::path files[] = {folder.Path() / "preferences.json", Data::PlayerDataPath(),
                                           Data::DebugParametersPath()};
    // The first case has nothing that could be owed. The other two start from the same three files
    // and differ in whether the real disk returns before the session ends.
    const struct {
        const char* what;
        bool played;  // else the folder holds no file at all
        bool backWhilePlaying;
    } cases[] = {{"nothing to wipe", false, true},
                 {"disk back while playing", true, true},
                 {"disk back after quitting", true, false}};
    for (const auto& [what, played, backWhilePlaying] : cases) {
        // Deletes through the standard library and not through FileLayer, so the case starts from
        // an empty folder whatever the round before left behind.
        for (const auto& file : files) std::filesystem::remove(file);
        testing::internal::CaptureStderr();
        {
            GameSession session;
            Reload();
            if (played) {
                PreferenceManager::SetFakeLevel(7);
                Data::playerData = Veteran();
                Data::SavePlayerData();
                Data::SaveDebugParametersData(tuned);
                // Must come before the disk is replaced, or the files would not exist and nothing
                // would be owed.
                session.Flush();
            }

            // Replaces the disk under the whole game, since the deleting calls below take no
            // FileLayer of their own.
            FileLayer::UseDisk(std::make_shared<ReadOnlyDisk>());
            PreferenceManager::DeleteAll();
            Data::DeletePlayerData();
            Data::DeleteDebugParameters();
            // A file that is not there is deleted; one that is stays owed, and meanwhile reads as gone.
            const int owed = played ? 3 : 0;
            ExpectProblems(owed);
            EXPECT_EQ(Data::HasUnsavedFiles(), played) << what;
            // The two files are still on the disk here, yet the load must give a new player and
            // the built-in record, because their wipe is owed.
            Reload();
            EXPECT_EQ(Data::playerData, PlayerData{}) << what;
            EXPECT_EQ(Data::mainParameters, builtIn) << what;

            if (backWhilePlaying) {
                FileLayer::UseDisk(nullptr);
                constexpr float kRetrySeconds = 4;
                for (int frames = RoundToInt(kRetrySeconds / kFrame); frames > 0; --frames) {
                    RunFrames();
                    session.Update();
                }
                // The frames may have left work to the writer's thread; it has to finish before
                // the question whether something is still owed has a settled answer.
                SafeFile::AwaitWrites();
                EXPECT_FALSE(Data::HasUnsavedFiles()) << what;
            } else {
                // Comes on top of the three declared after the wipe, so this case expects six
                // problems in all.
                ExpectProblems(owed);  // at quit, one for each wipe that did not hold
            }
        }
        // Given back after the block has ended, so that the quit still met the disk that takes no
        // writes.
        FileLayer::UseDisk(nullptr);
        const std::string log = testing::internal::GetCapturedStderr();
        // The built-in record, or a new player's save, written in the place of no file would outlast any change
        // to the game.
        EXPECT_EQ(SafeFile::Read(Data::DebugParametersPath()).has_value(), played && !backWhilePlaying) << what;
        EXPECT_EQ(SafeFile::Read(Data::PlayerDataPath()).has_value(), played && !backWhilePlaying) << what;
        if (played) {
            const char* told = backWhilePlaying ? "is deleted at last" : "could not be wiped before the game quit";
            for (const auto& file : {Data::PlayerDataPath(), Data::DebugParametersPath()}) {
                EXPECT_THAT(log, testing::HasSubstr(fmt::format("{} {}", file.string(), told))) << what;
            }
        }

        const GameSession next;
        Reload();
        // In the third case the wipe was lost with the session that owed it, so the next start
        // finds level, save and tuning as they were before the wipe. In the other two it finds
        // nothing.
        const bool wiped = !played || backWhilePlaying;
        EXPECT_EQ(PreferenceStore::Current().HasKey("fakeLevel"), !wiped) << what;
        EXPECT_EQ(Data::playerData, wiped ? PlayerData{} : Veteran()) << what;
        EXPECT_EQ(Data::mainParameters, wiped ? builtIn : tuned) << what;
    }
}

// What a session could not write or delete must end with it. If it were kept in the global state,
// the next session would put one player's save over another's, or delete a record that it does not
// own.
TEST_F(SaveFilesTest, WhatIsOwedToOneDataFolderNeverReachesTheNextOne) {
    const DebugParameters builtIn = Data::mainParameters;
    DebugParameters tuned = builtIn;
    tuned.gameParameters.modInflation += 5;
    {
        GameSession session;
        Reload();
        Data::playerData = Veteran();
        Data::SavePlayerData();
        // Even the built-in record is written here, because the wipe below is owed just for a file
        // that exists.
        Data::SaveDebugParametersData(builtIn);
        session.Flush();

        FileLayer::UseDisk(std::make_shared<ReadOnlyDisk>());
        // Needs no SavePlayerData after it: with true as its second argument the call asks for the
        // save itself, and that save is one of the problems counted below.
        Data::playerData.ActivateCar(9, true);
        Data::DeleteDebugParameters();
        ExpectProblems(2 + 1);  // a save and a wipe owed, and the wipe said again at quit
    }
    FileLayer::UseDisk(nullptr);

    // Another player's folder, which the next run of the game opens.
    const TempFolder other;
    // Set before the paths are asked for again; from here on both of them lie in the other folder.
    LaunchOptions::Current().dataFolder = other.Path();
    PlayerData theirs;
    theirs.ActivateCar(3, false);
    // Written as bytes, past Data, so that the game can know this save just by reading it.
    SafeFile::Write(Data::PlayerDataPath(), Nrbf::Save(theirs));
    SafeFile::Write(Data::DebugParametersPath(), Nrbf::Save(tuned));
    {
        GameSession session;
        Reload();
        EXPECT_EQ(Data::playerData, theirs);
        EXPECT_EQ(Data::mainParameters, tuned);
        // Would carry out whatever is still owed. The files are compared afterwards byte for byte,
        // so a stray save or wipe would show.
        session.Flush();
    }
    EXPECT_EQ(SafeFile::Read(Data::PlayerDataPath()), Nrbf::Save(theirs));
    EXPECT_EQ(SafeFile::Read(Data::DebugParametersPath()), Nrbf::Save(tuned));
}

// A mistake that Save and Load share would cancel out in a round trip, so the bytes are compared
// with ones written out by hand.
TEST_F(SaveFilesTest, ARecordIsWrittenInTheStandardLayout) {
    // The s suffix is essential: it takes the length of the literal, while a plain character
    // pointer would end at the first zero byte, here the very first one.
    const std::string expected =
        "\x00\x01\0\0\0\xff\xff\xff\xff\x01\0\0\0\0\0\0\0"s  // header
        "\x0c\x02\0\0\0\x3e"s +
        std::string(Nrbf::kLibrary) +
        "\x05\x01\0\0\0\x0dPlayerCarData\x02\0\0\0\x05level\x08isActive"s
        "\0\0\x08\x01\x02\0\0\0"s  // two primitives, their kinds, the library
        "\x07\0\0\0\x01\x0b"s;
    EXPECT_EQ(Nrbf::Save(PlayerCarData{7, true}), expected);
}

// Sends an empty save, a played one and a changed tuning through writing and reading, and compares
// whole records, so that a field left out on the way shows.
TEST_F(SaveFilesTest, TheSaveAndTheTuningReadBackUnchanged) {
    EXPECT_EQ(Nrbf::Load<PlayerData>(Nrbf::Save(PlayerData{})), PlayerData{});

    DebugParameters tuning = Data::mainParameters;
    tuning.gameParameters.startMoney = 12345;
    tuning.requiredModFormula.OverrideReqCount(9, 2);
    Data::SaveDebugParametersData(tuning);
    Data::playerData = Veteran();
    Data::SavePlayerData();
    // Empties the save in memory, so that the comparison after Reload cannot pass on what was
    // there before.
    Data::playerData = {};

    Reload();
    EXPECT_EQ(Data::playerData, Veteran());
    EXPECT_EQ(Data::mainParameters, tuning);
}

// Cuts the save at 0, 7, 14 bytes and so on, short of its full length. A cut must end in
// std::runtime_error; a shortened save that loads, or another kind of exception, fails the test.
TEST_F(SaveFilesTest, ASaveCutShortAnywhereIsRefused) {
    const std::string bytes = Nrbf::Save(Veteran());
    for (size_t size = 0; size < bytes.size(); size += 7)
        EXPECT_THROW(Nrbf::Load<PlayerData>(bytes.substr(0, size)), std::runtime_error) << size;
}

TEST_F(SaveFilesTest, GarbledBytesAreReadOrRefusedButNeverCrash) {
    // The fixed seed garbles the same bytes in each run, so a failure can be repeated.
    Rng rng(1);
    const std::string sound = Nrbf::Save(Veteran());
    int refused = 0;
    for (int attempt = 0; attempt < 1500; ++attempt) {
        std::string bytes = sound;
        for (int hits = rng.Range(1, 4); hits > 0; --hits) rng.Pick(bytes) = static_cast<char>(rng.Range(0, 256));
        // Catches std::runtime_error alone, which is how the reader refuses. Something else, such
        // as std::out_of_range, which is a logic error, would end the test as a failure.
        try {
            Nrbf::Load<PlayerData>(bytes);
        } catch (const std::runtime_error&) {
            ++refused;
        }
    }
    // Proves that the garbling does harm at all. No exact number is asked for, as a changed byte
    // may simply give another readable value.
    EXPECT_GT(refused, 0);
}

TEST_F(SaveFilesTest, AnUnreadableSaveIsKeptAsideAndANewOneBegins) {
    // These 17 bytes are the header that the layout test spells out: one byte and four fields of
    // four bytes, 1 + 4 × 4. What follows it in the cases is therefore read as the body.
    const std::string header = Nrbf::Save(PlayerData{}).substr(0, 17);
    // The last case is sound in its format but holds a tuning record, so the class has to be
    // checked and not just the bytes.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"absurd length", header + "\x0f\x01\0\0\0\xff\xff\xff\x7f\x08"s},
        {"cycle", header + "\x10\x01\0\0\0\x01\0\0\0\x09\x01\0\0\0\x0b"s},
        {"another class", Nrbf::Save(Data::mainParameters)}};
    for (const auto& [what, bytes] : cases) {
        SafeFile::Write(Data::PlayerDataPath(), bytes);
        EXPECT_EQ(Data::LoadPlayerData(), PlayerData{}) << what;
        ExpectProblems(1);
    }
    using Files = std::filesystem::directory_iterator;
    // Four cases leave four files. Each unreadable save was moved aside under a name of its own,
    // as one overwriting another would give fewer, and one copied but left in place would give
    // more.
    EXPECT_EQ(std::distance(Files(folder.Path()), Files()), std::ssize(cases));
}

// The last moment that the format holds is 9999-12-31 23:59:59.9999999; a tick past it is no date.
TEST_F(SaveFilesTest, ATimerDateMayBeTheFormatsLastMomentButNotOnePast) {
    using namespace std::chrono;
    // The kind of date sits in the top two bits, above the ticks: 2 shifted by 62 sets the highest
    // bit. The last tick is below 2^62, about 4.61 × 10^18, so the two can be joined with an or.
    constexpr uint64_t kLastTick = 3'155'378'975'999'999'999, kLocal = uint64_t{2} << 62;
    // Packs a sound save, replaces the first timer's date in the packed form and writes that out.
    // This way a test can store a tick count directly, even one that is no date.
    const auto savedAt = [](uint64_t ticks) {
        Nrbf::Value record = Nrbf::Codec<PlayerData>::Pack(Veteran());
        // The return type is spelled out because a lambda would otherwise return a copy, and the
        // change made below would be lost.
        const auto member = [](Nrbf::Value& of, std::string_view name) -> Nrbf::Value& {
            return *std::ranges::find(of.items, name, &Nrbf::Value::name);
        };
        member(member(record, "timerInitDates"), "_items").items.at(0).bits = ticks | kLocal;
        return Nrbf::Write(record);
    };
    // A tick is a tenth of a microsecond, so the last .9999999 of a second reads back as 999999
    // microseconds, with the seventh digit dropped.
    const WallClock::Moment last = local_days(year(9999) / 12 / 31) + 23h + 59min + 59s + 999999us;
    EXPECT_EQ(Nrbf::Load<PlayerData>(savedAt(kLastTick)).timerInitDates->at(0), last);
    // 9,999,999 ticks less take away exactly that last fraction and leave 23:59:59 sharp, which is
    // 999999 microseconds before the moment above.
    EXPECT_EQ(Nrbf::Load<PlayerData>(savedAt(kLastTick - 9'999'999)).timerInitDates->at(0), last - 999999us);

    // One tick more and the whole save is refused, not just its timer: the load gives a new
    // player's save and the log names the reason.
    SafeFile::Write(Data::PlayerDataPath(), savedAt(kLastTick + 1));
    testing::internal::CaptureStderr();
    EXPECT_EQ(Data::LoadPlayerData(), PlayerData{});
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("(it holds a date after the year 9999)"));
    ExpectProblems(1);
}

// A store whose level cannot be played, or that lost its level but not the play past it, is no new player's: it keeps
// its progress with the level that the save has to play (level 1 without a save), and the file as it was is kept.
TEST_F(SaveFilesTest, AStoreWithoutAPlayableLevelKeepsItsProgressAndACopy) {
    const std::filesystem::path file = folder.Path() / "preferences.json";
    // Clears the folder, lays out the files as an earlier run would have left them and starts the
    // game on them. The level is put in as raw JSON, so it can be a number, a quoted text or
    // missing altogether. Returns the store's text for comparison with the copy kept of it.
    const auto startWith = [&](std::optional<std::string> level, bool hasSave) {
        // The unqualified remove is the one of std::filesystem, found through the type of its
        // argument.
        for (const auto& kept : std::filesystem::directory_iterator(folder.Path())) remove(kept.path());
        if (hasSave) SafeFile::Write(Data::PlayerDataPath(), Nrbf::Save(Veteran()));
        std::string text = R"({"Money": 20000.0, "Diamond": 93, "tutorialPlayed_fever": 1)";
        text += level ? R"(, "fakeLevel": )" + *level + "}" : "}";
        SafeFile::Write(file, text);
        PreferenceStore::Current().Open(file);
        Reload();
        return text;
    };
    // Counts the copies whatever their number: the extension is .damaged for the first and
    // .damaged2 for the second.
    const auto copies = [&] {
        using Files = std::filesystem::directory_iterator;
        return std::ranges::count_if(Files(folder.Path()), Files(), [](const auto& entry) {
            return entry.path().extension().string().starts_with(".damaged");
        });
    };
    using PreferenceManager::GetFakeLevel;

    for (const bool hasSave : {true, false}) {
        // The empty braces stand for a store with no level at all. 13.5 is refused as it is no
        // whole number, while 13.0 is accepted further down.
        for (const auto& level : {std::optional<std::string>("0"), {"-1"}, {}, {"13.5"}, {R"("thirteen")"}}) {
            const std::string what = level.value_or("no level") + (hasSave ? " with a save" : " alone");
            const std::string text = startWith(level, hasSave);
            ExpectProblems(1);
            // 4 is the level that Veteran has to play; without a save there is nothing to take a
            // level from, so it is 1.
            EXPECT_EQ(GetFakeLevel(), hasSave ? 4 : 1) << what;
            EXPECT_EQ(PreferenceManager::GetMoney(), 20000) << what;
            EXPECT_EQ(PreferenceManager::GetDiamond(), 93) << what;
            // Holds without a save too, where the level is mended to 1: the mend does not turn the
            // player into a new one.
            EXPECT_TRUE(PreferenceManager::HasPlayedPastFirstLevel()) << what;
            EXPECT_EQ(SafeFile::Read(folder.Path() / "preferences.json.damaged"), text) << what;

            // Writes the mended store and starts on it again. Its level can be played now, so the
            // number of copies stays at one.
            PreferenceStore::Current().Flush();
            PreferenceStore::Current().Open(file);
            Reload();
            EXPECT_EQ(copies(), 1) << what << ": once mended, it is not mended again";
        }
    }
    // A whole number counts as a level whether it is written plainly, with a zero fraction or as
    // text. The save's level 4 is not used and no copy is made.
    for (const char* level : {"13", "13.0", R"("13")"}) {
        startWith(level, true);
        EXPECT_EQ(GetFakeLevel(), 13) << level;
        EXPECT_EQ(copies(), 0) << level;
    }
    // Only the developer's skip writes the first level, and it rewrites the save to match: a save past it is play.
    startWith("1", true);
    ExpectProblems(1);
    EXPECT_EQ(GetFakeLevel(), 4);
    EXPECT_EQ(copies(), 1);
    // The same store without a save has nothing that speaks against level 1, so it is left as it
    // is.
    startWith("1", false);
    EXPECT_EQ(GetFakeLevel(), 1);
    EXPECT_EQ(copies(), 0);

    // A store that has lost its level before any later lesson marked it: the save still tells of the play.
    for (const auto& kept : std::filesystem::directory_iterator(folder.Path())) remove(kept.path());
    SafeFile::Write(Data::PlayerDataPath(), Nrbf::Save(Veteran()));
    SafeFile::Write(file, R"({"Money": 20000.0, "Diamond": 93})");
    PreferenceStore::Current().Open(file);
    Reload();
    ExpectProblems(1);
    EXPECT_EQ(GetFakeLevel(), 4);
    EXPECT_EQ(PreferenceManager::GetMoney(), 20000);
    EXPECT_EQ(copies(), 1);
    // The test opened this store itself, so it also has to put the shared one back to an empty
    // state.
    PreferenceStore::Current() = {};
}

// Nothing but the player save could tell where such a store was, so it starts as new; what it held is kept all the
// same. A first level that has not been won yet, or a new player's first start, gives up nothing and says nothing.
TEST_F(SaveFilesTest, AStoreThatLostItsLevelWithNothingToTellOfThePlayStartsAsNewWithACopy) {
    const std::filesystem::path file = folder.Path() / "preferences.json";
    // Lays out the folder and starts the game, returning what the load logged. The capture covers
    // Reload alone, so a mend has to be reported there and not when the store is opened.
    const auto start = [&](const std::optional<std::string>& text, bool hasFirstLevelSave) {
        for (const auto& kept : std::filesystem::directory_iterator(folder.Path())) remove(kept.path());
        if (hasFirstLevelSave) SafeFile::Write(Data::PlayerDataPath(), Nrbf::Save(Data::InitPlayerData()));
        if (text) SafeFile::Write(file, *text);
        PreferenceStore::Current().Open(file);
        testing::internal::CaptureStderr();
        Reload();
        return testing::internal::GetCapturedStderr();
    };
    const std::string progress = R"({"Money": 20000.0, "Diamond": 93)";

    // The empty text stands for no level. 2147483648 is one more than a 32-bit int holds, so it
    // must be refused and not wrap round to a negative level.
    for (const char* level : {"", "null", "true", "[13]", "{}", "2147483648", "-1", R"("thirteen")"}) {
        for (const bool hasFirstLevelSave : {false, true}) {
            // A level that is written but cannot be played is no first level's, whatever the save says; without one,
            // the store beside such a save is that of a first level not won yet, as below.
            if (!*level && hasFirstLevelSave) continue;
            // The level is pasted in as raw JSON: null gives a store that ends in "fakeLevel":
            // null, and the empty text leaves the member out.
            const std::string text = progress + (*level ? R"(, "fakeLevel": )"s + level : "") + "}";
            EXPECT_THAT(start(text, hasFirstLevelSave), testing::HasSubstr("MENDED TO 1, WHICH STARTS AS NEW")) << text;
            ExpectProblems(1);
            EXPECT_EQ(PreferenceManager::GetFakeLevel(), 1) << text;
            EXPECT_EQ(SafeFile::Read(folder.Path() / "preferences.json.damaged"), text);
        }
    }

    // Three stores without a level that are sound all the same. The second holds the same progress
    // as the mended ones above, and the first-level save beside it makes the difference.
    const struct {
        const char* what;
        std::optional<std::string> text;
        bool hasFirstLevelSave;
    } untouched[] = {{"a new player's first start", std::nullopt, false},
                     {"the first level, not won yet", progress + "}", true},
                     {"a store of the settings alone", R"({"isMusicOn": 0})", false}};
    for (const auto& [what, text, hasFirstLevelSave] : untouched) {
        // Compared with the count before the start, as a start that gives up nothing must add no
        // problem.
        const int problems = Log::ProblemCount();
        EXPECT_THAT(start(text, hasFirstLevelSave), testing::Not(testing::HasSubstr("MENDED"))) << what;
        EXPECT_EQ(Log::ProblemCount(), problems) << what;
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "preferences.json.damaged")) << what;
    }
    PreferenceStore::Current() = {};
}

// The game writes the store before it loads the player save, so the file that is set aside is the only true copy, and
// the level is all that the save can give back.
TEST_F(SaveFilesTest, AStoreThatCannotBeReadIsKeptOnceAndOnlyItsLevelComesBackFromTheSave) {
    const std::filesystem::path file = folder.Path() / "preferences.json";
    // Three ways to be unreadable: a number beyond the range of a double, which ends near 1.8 ×
    // 10^308, a byte that cannot occur in UTF-8, and half of a surrogate pair. The second is an
    // ordinary literal so that the byte itself gets into the file; in the third the escape stays
    // as text for the JSON reader.
    for (const std::string text :
         {R"({"Money": 1e400, "fakeLevel": 13})", "{\"PlayerName\": \"\xff\", \"fakeLevel\": 13}",
          R"({"PlayerName": "\ud800", "fakeLevel": 13})"}) {
        for (const auto& kept : std::filesystem::directory_iterator(folder.Path())) remove(kept.path());
        SafeFile::Write(Data::PlayerDataPath(), Nrbf::Save(Veteran()));
        SafeFile::Write(file, text);
        PreferenceStore::Current().Open(file);
        ExpectProblems(1);
        // Uses and writes the store before the save is loaded, as the game does. When Reload comes
        // to mend the level, the file is no longer the damaged one, and it must not be set aside
        // as a second copy.
        PreferenceManager::GetMusicState();
        PreferenceStore::Current().Flush();

        testing::internal::CaptureStderr();
        Reload();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_THAT(log,
                    testing::HasSubstr("MENDED TO 4 FROM THE PLAYER SAVE; THE MONEY, PARTS AND LESSONS START AS NEW"));
        EXPECT_EQ(PreferenceManager::GetFakeLevel(), 4);
        EXPECT_EQ(SafeFile::Read(folder.Path() / "preferences.json.damaged"), text);
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "preferences.json.damaged2")) << log;
    }
    PreferenceStore::Current() = {};
}

/// Stops the game at the first sync, as a kill there would, with what was written so far left on the disk.
class DyingFiles : public FileLayer {
public:
    struct Killed {};

    // Closes the file first, because the exception skips the caller's own close. Killed is no
    // std::exception, so a handler for those does not swallow it.
    bool Sync(int file) override {
        FileLayer::Close(file);
        throw Killed{};
    }
};

TEST_F(SaveFilesTest, AGameKilledWhileItKeepsACopyLeavesNoBrokenCopyBehind) {
    const std::filesystem::path file = folder.Path() / "preferences.json";
    const std::string text = R"({"Money": 20000.0, "fakeLevel": -1})";
    SafeFile::Write(file, text);
    // The kill comes after the bytes are written and before they are synced. The copy must not
    // carry its final name at that point, or a later start would take it for a whole one.
    EXPECT_THROW(SafeFile::KeepCopy(file, text, "holds no level", std::make_shared<DyingFiles>()), DyingFiles::Killed);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "preferences.json.damaged"));

    // The next start mends the file again, and keeps it whole under the first name.
    SafeFile::KeepCopy(file, text, "holds no level");
    ExpectProblems(1);
    EXPECT_EQ(SafeFile::Read(folder.Path() / "preferences.json.damaged"), text);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "preferences.json.damaged2"));
}

// On a disk that takes no writes the mend comes again at every start; the file still holds what it held, and one copy
// of it is enough.
TEST_F(SaveFilesTest, AMendThatTheDiskDoesNotTakeKeepsOneCopyOverManyStarts) {
    const std::filesystem::path file = folder.Path() / "preferences.json";
    const std::string text = R"({"Money": 20000.0, "tutorialPlayed_fever": 1, "fakeLevel": 0})";
    SafeFile::Write(file, text);
    // Blocks the draft as Block does, here with a folder inside the folder.
    std::filesystem::create_directories(folder.Path() / "preferences.json.new" / "in the way");
    // Each round reads the store from the file again, mends it in memory and fails to write it, so
    // the next round meets the same unplayable level.
    for (int start = 0; start < 3; ++start) {
        PreferenceStore::Current().Open(file);
        Reload();
        PreferenceStore::Current().Flush();
    }
    ExpectProblems(4);
    EXPECT_EQ(SafeFile::Read(file), text);
    EXPECT_EQ(SafeFile::Read(folder.Path() / "preferences.json.damaged"), text);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "preferences.json.damaged2"));
    PreferenceStore::Current() = {};
}

// A save that names an unknown car, or has no active one, is repaired on loading and not refused.
// Its other contents must come through unchanged.
TEST_F(SaveFilesTest, ACarThatIsNotInTheCatalogueIsLeftOutAndTheRestOfTheSaveKept) {
    constexpr int kUnknown = 999;
    // Veteran's save with these cars in place of its own, so the cars are the one thing that
    // differs between the cases.
    const auto owning = [](std::vector<PlayerCarData> cars) {
        PlayerData save = Veteran();
        save.playerCarData.assign(cars.begin(), cars.end());
        return save;
    };
    // When no active car is left, the last of the known ones becomes active: of 7, 999 and 3 the
    // unknown 999 is dropped and 3 is chosen, not 7. With no known car at all, the player gets car
    // 1.
    const struct {
        const char* what;
        PlayerData save;
        List<PlayerCarData> kept;
        const char* said;
    } cases[] = {
        {"unknown active car", owning({{7}, {kUnknown, true}, {3}}), {{7}, {3, true}}, "CAR 3 IS MADE THE ACTIVE CAR"},
        {"unknown car beside the active one", owning({{kUnknown}, {7, true}}), {{7, true}}, "CAR 999 IS NOT IN"},
        {"no car active", owning({{7}, {3}}), {{7}, {3, true}}, "CAR 3 IS MADE THE ACTIVE CAR"},
        {"only an unknown car", owning({{kUnknown, true}}), {{1, true}}, "CAR 1 IS MADE THE ACTIVE CAR"},
        {"no car at all", owning({}), {{1, true}}, "CAR 1 IS MADE THE ACTIVE CAR"}};
    for (const auto& [what, save, kept, said] : cases) {
        Data::playerData = save;
        Data::SavePlayerData();
        testing::internal::CaptureStderr();
        const PlayerData loaded = Data::LoadPlayerData();
        const std::string log = testing::internal::GetCapturedStderr();

        // Built from Veteran again, so a loss elsewhere in the save would show as well as wrong
        // cars.
        PlayerData expected = Veteran();
        expected.playerCarData = kept;
        EXPECT_EQ(loaded, expected) << what;
        EXPECT_THAT(log, testing::HasSubstr(said)) << what;
    }
    using Files = std::filesystem::directory_iterator;
    EXPECT_EQ(std::distance(Files(folder.Path()), Files()), 1) << "the save is never set aside";
}

// A designer's record from before the challenger had to wait for the third level still holds all their other work, and
// so does one that never brings a reward of the tuning editor's, which the editor shows where the game gives it.
TEST_F(SaveFilesTest, TuningThatBringsARewardTooSoonOrNeverPlacesOnlyThatReward) {
    using enum RewardType;
    using Rows = std::vector<DebugLevelData>;
    // Takes the start reward, the view reward and the one headed for, in that order, with None for
    // what is left out; this order differs from the record's own fields.
    const auto row = [](int level, RewardType start = None, RewardType view = None, RewardType headsFor = None) {
        return DebugLevelData{.level = level, .unlockable = headsFor, .startReward = start, .viewReward = view};
    };
    // The challenger goes to the first level from 3 on that has no reward, whether given or shown.
    // With level 3 taken by a part and level 4 showing a car, it lands on 5; with none free, a new
    // row follows the last. A table that jumps from 2 to 4 gets its missing row 3. The last field
    // lists the moves that the log must name.
    const struct {
        const char* what;
        Rows saved, loaded;
        std::vector<const char*> said;
    } cases[] = {
        {"the third level free",
         {row(1), row(2, DragIntro, DragIntro), row(3), row(4, Mod_Exhaust, Mod_Exhaust)},
         {row(1), row(2), row(3, DragIntro, DragIntro), row(4, Mod_Exhaust, Mod_Exhaust)},
         {"DragIntro IS MOVED FROM LEVEL 2 TO LEVEL 3"}},
        {"the next levels taken by a part and a car",
         {row(1), row(2, DragIntro, DragIntro), row(3, Mod_Exhaust, Mod_Exhaust), row(4, None, Car), row(5), row(6)},
         {row(1), row(2), row(3, Mod_Exhaust, Mod_Exhaust), row(4, None, Car), row(5, DragIntro, DragIntro), row(6)},
         {"DragIntro IS MOVED FROM LEVEL 2 TO LEVEL 5"}},
        {"no level free",
         {row(1), row(2, DragIntro, DragIntro), row(3, Mod_Exhaust, Mod_Exhaust)},
         {row(1), row(2), row(3, Mod_Exhaust, Mod_Exhaust), row(4, DragIntro, DragIntro)},
         {"DragIntro IS MOVED FROM LEVEL 2 TO LEVEL 4"}},
        {"a car shown on its level",
         {row(1, DragIntro, Car), row(2), row(3)},
         {row(1, None, Car), row(2), row(3, DragIntro, DragIntro)},
         {"DragIntro IS MOVED FROM LEVEL 1 TO LEVEL 3"}},
        {"a table that skips the free level",
         {row(1), row(2, DragIntro, DragIntro), row(4, Mod_Exhaust, Mod_Exhaust)},
         {row(1), row(2), row(3, DragIntro, DragIntro), row(4, Mod_Exhaust, Mod_Exhaust)},
         {"DragIntro IS MOVED FROM LEVEL 2 TO LEVEL 3"}},
        {"a level below the first, which is never played",
         {row(0, DragIntro, DragIntro), row(1), row(2), row(3)},
         {row(1), row(2), row(3, DragIntro, DragIntro)},
         {"DragIntro IS MOVED FROM LEVEL 0 TO LEVEL 3"}},
        {"a negative level, and every level after the tutorial taken",
         {row(-5, DragIntro), row(1), row(2), row(3, Shop, Shop)},
         {row(1), row(2), row(3, Shop, Shop), row(4, DragIntro, DragIntro)},
         {"DragIntro IS MOVED FROM LEVEL -5 TO LEVEL 4"}},
        {"no challenger at all",
         {row(1), row(2), row(3, Mod_Exhaust, Mod_Exhaust), row(4, None, Car), row(5), row(6, Spin, Spin)},
         {row(1), row(2), row(3, Mod_Exhaust, Mod_Exhaust), row(4, None, Car), row(5, DragIntro, DragIntro),
          row(6, Spin, Spin)},
         {"DragIntro HAS NO LEVEL AND IS GIVEN LEVEL 5"}},
        {"no challenger, and no level free",
         {row(1), row(2), row(3, Shop, Shop)},
         {row(1), row(2), row(3, Shop, Shop), row(4, DragIntro, DragIntro)},
         {"DragIntro HAS NO LEVEL AND IS GIVEN LEVEL 4"}},
        {"no prize wheel, and the free levels taken by a car and the shop",
         {row(1), row(2, None, Car), row(3, Shop, Shop)},
         {row(1), row(2, None, Car), row(3, Shop, Shop), row(4, Spin, Spin)},
         {"Spin HAS NO LEVEL AND IS GIVEN LEVEL 4"}},
        // The levels up to it head for the engine; those that headed for it while it never came go on to the next
        // unlock, and the rest keep what the designer gave them.
        {"no engine",
         {row(1, None, None, Mod_Exhaust), row(2, None, None, Mod_Exhaust),
          row(3, Mod_Exhaust, Mod_Exhaust, Mod_Engine), row(4, None, None, Mod_Engine), row(5, None, None, Mod_Engine),
          row(6, Mod_Spoiler, Mod_Spoiler)},
         {row(1, None, None, Mod_Engine), row(2, Mod_Engine, Mod_Engine, Mod_Exhaust),
          row(3, Mod_Exhaust, Mod_Exhaust, Mod_Spoiler), row(4, None, None, Mod_Spoiler),
          row(5, None, None, Mod_Spoiler), row(6, Mod_Spoiler, Mod_Spoiler)},
         {"Mod_Engine HAS NO LEVEL AND IS GIVEN LEVEL 2"}},
        {"no drift, and no level free",
         {row(1), row(2, Shop, Shop), row(3, Mod_Exhaust, Mod_Exhaust)},
         {row(1), row(2, Shop, Shop), row(3, Mod_Exhaust, Mod_Exhaust, Drift), row(4, Drift, Drift)},
         {"Drift HAS NO LEVEL AND IS GIVEN LEVEL 4"}},
        // In the tuning editor's order: the engine comes before the wheel, though both may come from the second level.
        {"no prize wheel and no engine",
         {row(1), row(2), row(3, Mod_Exhaust, Mod_Exhaust), row(4)},
         {row(1, None, None, Mod_Engine), row(2, Mod_Engine, Mod_Engine), row(3, Mod_Exhaust, Mod_Exhaust),
          row(4, Spin, Spin)},
         {"Mod_Engine HAS NO LEVEL AND IS GIVEN LEVEL 2", "Spin HAS NO LEVEL AND IS GIVEN LEVEL 4"}},
        {"the challenger too soon, and no prize wheel",
         {row(1), row(2, DragIntro, DragIntro), row(3)},
         {row(1), row(2, Spin, Spin), row(3, DragIntro, DragIntro)},
         {"DragIntro IS MOVED FROM LEVEL 2 TO LEVEL 3", "Spin HAS NO LEVEL AND IS GIVEN LEVEL 2"}},
    };
    constexpr std::string_view kMoveSaid = "UNTIL THE TUNING EDITOR APPLIES";
    for (const auto& [what, saved, loaded, said] : cases) {
        // Far beyond the levels in play, each reward that the case leaves in place, so that only the case's rewards
        // move.
        Rows rest;
        // Adds a row for each reward that the expected table does not give, at levels 40, 41 and
        // so on; otherwise the loader would find it missing and place it too. The check uses the
        // expected table and not the saved one, so a reward that the case wants placed stays
        // missing.
        for (const RewardType reward : kLevelRewards) {
            if (std::ranges::find(loaded, reward, &DebugLevelData::startReward) == loaded.end())
                rest.push_back(row(40 + static_cast<int>(rest.size()), reward, reward));
        }
        // Changes values outside the level table too, so the comparison shows that the rest of the
        // designer's work is kept.
        DebugParameters designed = Data::mainParameters;
        designed.gameParameters.modStartCost += 11;
        designed.gameParameters.raceRewardIncomeX += 3;
        designed.levelData = saved;
        std::ranges::copy(rest, std::back_inserter(designed.levelData));
        Data::SaveDebugParametersData(designed);
        testing::internal::CaptureStderr();
        const DebugParameters read = Data::LoadDebugParametersData();
        const std::string log = testing::internal::GetCapturedStderr();

        DebugParameters expected = designed;
        expected.levelData = loaded;
        std::ranges::copy(rest, std::back_inserter(expected.levelData));
        EXPECT_EQ(read, expected) << what;
        for (const char* move : said) EXPECT_THAT(log, testing::HasSubstr(fmt::format("---- {}", move))) << what;
        size_t moves = 0;
        // Counts how often the closing phrase of a move occurs, starting each search one character
        // past the last hit. A move that the case does not expect raises the number.
        for (size_t at = log.find(kMoveSaid); at != std::string::npos; at = log.find(kMoveSaid, at + 1)) ++moves;
        EXPECT_EQ(moves, said.size()) << what << ": nothing else moves";
    }
    using Files = std::filesystem::directory_iterator;
    EXPECT_EQ(std::distance(Files(folder.Path()), Files()), 1) << "the record is never set aside";
}

// A part kind for which the required parts have no key level left would leave the record unplayable, so the designer's
// record plays without it as before.
TEST_F(SaveFilesTest, TuningWithNoKeyLevelLeftGivesNoPartKindThere) {
    DebugParameters designed = Data::mainParameters;
    // Clears the level that gives the engine but keeps its number and what it heads for, so the
    // table has no gap and the engine alone is missing.
    for (DebugLevelData& row : designed.levelData) {
        if (row.startReward == RewardType::Mod_Engine) row = {.level = row.level, .unlockable = row.unlockable};
    }
    constexpr int kExhaustAgain = 7;
    // Levels count from 1 and the table from 0, so level 7 is the row at index 6. It now gives the
    // exhaust as its start reward.
    designed.levelData[kExhaustAgain - 1].startReward = RewardType::Mod_Exhaust;
    Data::SaveDebugParametersData(designed);
    testing::internal::CaptureStderr();
    const DebugParameters read = Data::LoadDebugParametersData();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("Mod_Engine")));
    // Equal to the record as designed: the engine was given no level, and no other row was moved
    // to make room.
    EXPECT_EQ(read, designed);
}

// A record that is set aside moves nothing, so the log says only that it was set aside.
TEST_F(SaveFilesTest, TuningSetAsideForALevelBelowTheFirstMovesNoChallenger) {
    const DebugParameters builtIn = Data::mainParameters;
    DebugParameters designed = builtIn;
    // A row 0 that held the challenger alone is dropped in the test of moved rewards, once its
    // reward has moved. This one also shows a car, and the record is refused as a whole for its
    // level below 1.
    designed.levelData.insert(designed.levelData.begin(),
                              {.level = 0, .startReward = RewardType::DragIntro, .viewReward = RewardType::Car});
    Data::SaveDebugParametersData(designed);
    testing::internal::CaptureStderr();
    const DebugParameters read = Data::LoadDebugParametersData();
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(read, builtIn);
    EXPECT_THAT(log, testing::HasSubstr("levelData has a level below 1"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("IS MOVED")));
    ExpectProblems(1);
}

TEST_F(SaveFilesTest, TuningWithATableOfTheWrongSizeGivesWayToTheBuiltInOne) {
    const DebugParameters builtIn = Data::mainParameters;
    // Shortens the table in memory as well as in the record, so a result equal to the built-in
    // record cannot have come from Data::mainParameters.
    Data::mainParameters.difficultyFormula.bases.pop_back();
    Data::SaveDebugParametersData(Data::mainParameters);
    EXPECT_EQ(Data::LoadDebugParametersData(), builtIn);
    ExpectProblems(1);
}

}  // namespace
}  // namespace vantorq
