#include <algorithm>
#include <iterator>

#include "engine/core/EnumNames.h"
#include "frame/data/Data.h"
#include "frame/files/JsonRecords.h"
#include "frame/files/NrbfRecords.h"
#include "frame/files/SafeFile.h"
#include "frame/shared/LaunchOptions.h"
#include "frame/store/PreferenceManager.h"
#include "frame/store/PreferenceStore.h"
#include "merge/MergeController.h"
#include "merge/PartKinds.h"

// The data hub's files and assets.
namespace vantorq {
namespace {

/// `findFault` mends what it can of a record that was read, and says in words what still makes it unusable, if
/// anything does.
template <class Record>
std::optional<Record> ReadRecordFile(const std::filesystem::path& path, auto findFault) {
    const std::optional<std::string> bytes = SafeFile::Read(path);
    if (!bytes) return std::nullopt;
    std::string fault;
    try {
        Record record = Nrbf::Load<Record>(*bytes);
        fault = std::invoke(findFault, record);
        if (fault.empty()) return record;
    } catch (const std::runtime_error& failure) {
        fault = failure.what();
    }
    SafeFile::SetAside(path, fault);
    return std::nullopt;
}

/// The player save's file, which owes nothing until the first save after a load.
KeptFile& PlayerDataFile() {
    static KeptFile file;
    return file;
}

std::string PlayerDataBytes() {
    return Nrbf::Save(Data::playerData);
}

/// The tuning record as the editor saved it last, which is newer than its file until the file holds it.
struct SavedTuning {
    DebugParameters record;
    KeptFile file{"the tuning record"};
};

SavedTuning& TuningFile() {
    static SavedTuning tuning;
    return tuning;
}

std::string TuningBytes() {
    return Nrbf::Save(TuningFile().record);
}

DebugParameters LoadBuiltInParameters() {
    const auto builtIn = JsonRecords::Load<DebugParameters>("tuning.json");
    if (!builtIn) throw std::runtime_error("COULD NOT FIND ANY PARAMETER DATA");
    if (const std::string fault = builtIn->FindFault(); !fault.empty())
        throw std::runtime_error("tuning.json: " + fault);
    for (const std::string& flaw : builtIn->FindUnlockFlaws()) Log::Error("tuning.json: {}", flaw);
    return *builtIn;
}

template <class Row>
std::vector<Row> LoadTable(const std::string& asset) {
    return JsonRecords::Load<std::vector<Row>>(asset).value_or(std::vector<Row>{});
}

void LoadCarData(const Data::CarDresser& dress) {
    std::vector<CarData>& cars = Data::enemyCarData = LoadTable<CarData>("cars.json");
    std::ranges::stable_sort(cars, {}, &CarData::level);
    if (const auto twin = std::ranges::adjacent_find(cars, {}, &CarData::level); twin != cars.end()) {
        Log::Error("cars.json: two cars have the id {}", twin->level);
    }
    if (dress) std::ranges::for_each(cars, dress);

    Data::allCarData.clear();
    std::ranges::copy_if(cars, std::back_inserter(Data::allCarData), &CarData::isPurchasable);
}

void LoadCarLevelData() {
    Data::allCarLevelData = LoadTable<CarLevelData>("car-levels.json");
    for (const CarLevelData& row : Data::allCarLevelData) {
        for (const int carId : row.offeredCarLevels) {
            if (!Data::GetCarData(carId))
                Log::Error("car-levels.json: level {} offers no such car as {}", row.level, carId);
        }
    }
}

/// The level that the save has to play next: 0 when it has none.
int LevelToPlay(const PlayerData& save) {
    int level = 0;
    for (const PlayerLevelData& record : save.playerLevelData) {
        if (record.isActiveLevel) level = std::max(level, record.level);
    }
    return level;
}

void LoadData(const Data::CarDresser& dress) {
    LoadCarData(dress);
    LoadCarLevelData();
    // A save that its file could not take is newer than the file.
    SafeFile::AwaitWrites();
    if (Data::IsPlayerDataUnsaved()) return;
    Data::playerData = Data::LoadPlayerData();
    PlayerDataFile() = {};
    // A save that could not be read is set aside, and tells of no play.
    std::error_code failure;
    const bool isSaved = std::filesystem::exists(Data::PlayerDataPath(), failure);
    PreferenceManager::MendFakeLevel(isSaved ? std::optional(LevelToPlay(Data::playerData)) : std::nullopt);
}

/// A car that the catalogue no longer sells cannot be driven or shown; the rest of the save still holds.
void LeaveOutUnknownCars(PlayerData& save) {
    std::erase_if(save.playerCarData, [](const PlayerCarData& car) {
        if (Data::GetCarData(car.level)) return false;
        Log::Info("---- THE SAVED CAR {} IS NOT IN THE CATALOGUE AND IS LEFT OUT ----", car.level);
        return true;
    });
    if (save.GetActiveCarIndex() != 0) return;

    // The lowest id, and so a new player's first car when none is left.
    const auto owned = std::ranges::min_element(save.playerCarData, {}, &PlayerCarData::level);
    const int carId = owned != save.playerCarData.end() ? owned->level : Data::InitPlayerData().GetActiveCarIndex();
    Log::Info("---- CAR {} IS MADE THE ACTIVE CAR ----", carId);
    save.ActivateCar(carId, false);
}

/// The challenger's introduction cannot share the screen with the guide of the first levels, but an older editor let
/// it come sooner. Only that reward moves, to the first level from its earliest on that holds no reward at all, so the
/// designer's other work stays as it is. And a reward that the table never starts would never come, though the tuning
/// editor shows it on a level: it is given there. Answers what moved.
std::vector<RewardMove> PlaceRewards(std::vector<DebugLevelData>& rows) {
    constexpr RewardType kChallenger = RewardType::DragIntro;
    const int first = DebugParameters::FirstLevelFor(kChallenger);
    std::vector<RewardMove> moves;
    const auto isEarly = [first](const DebugLevelData& row) {
        return row.startReward == kChallenger && row.level < first;
    };
    for (auto early = std::ranges::find_if(rows, isEarly); early != rows.end();
         early = std::ranges::find_if(rows, isEarly)) {
        const int from = early->level;
        early->startReward = RewardType::None;
        if (early->viewReward == kChallenger) early->viewReward = RewardType::None;
        // No level below the first is played, so a row there that held only the challenger is not missed.
        if (from < 1 && early->viewReward == RewardType::None) rows.erase(early);
        moves.push_back({kChallenger, from, DebugParameters::GiveAtFirstFreeLevel(rows, kChallenger)});
    }
    std::ranges::move(DebugParameters::GiveUnstartedRewards(rows), std::back_inserter(moves));
    return moves;
}

/// A record that says more than play can leave behind is read as the nearest that it can, so that what is counted on
/// from it stays in range.
void BoundLevelRecords(PlayerData& save) {
    // No car wears more than every kind of part at the top level, and a race has four cars.
    constexpr int kHighestTotalScore = MergeController::maxMergeLevel * static_cast<int>(kPartKinds.size());
    constexpr int kLowestRank = 4;
    for (PlayerLevelData& record : save.playerLevelData) {
        record.totalScore = std::clamp(record.totalScore, 0, kHighestTotalScore);
        record.bestRank = std::clamp(record.bestRank, 0, kLowestRank);
    }
}

void LoadLevelData() {
    Data::allLevelData = Data::DebugToRealLevelData(Data::mainParameters.levelData);
    std::ranges::stable_sort(Data::allLevelData, {}, &LevelData::level);
}

}  // namespace

void Data::Load(const CarDresser& dress) {
    if (!isDataLoaded) {
        mainParameters = LoadDebugParametersData();
        LoadData(dress);
        isDataLoaded = true;
    }
    LoadLevelData();
}

std::filesystem::path Data::PlayerDataPath() {
    return LaunchOptions::Current().DataFile("playerData.data");
}

PlayerData Data::LoadPlayerData() {
    std::optional<PlayerData> save = ReadRecordFile<PlayerData>(PlayerDataPath(), [](const PlayerData&) { return ""; });
    if (!save) return InitPlayerData();
    LeaveOutUnknownCars(*save);
    BoundLevelRecords(*save);
    return *save;
}

void Data::SavePlayerData() {
    PlayerDataFile().Changed();
    RetryPlayerData();
    PreferenceStore::Current().FlushInBackground();
}

bool Data::IsPlayerDataUnsaved() {
    return PlayerDataFile().IsUnsaved();
}

void Data::RetryPlayerData() {
    PlayerDataFile().WriteLater(PlayerDataPath(), PlayerDataBytes);
}

void Data::FlushPlayerData() {
    PlayerDataFile().Write(PlayerDataPath(), PlayerDataBytes);
}

void Data::DeletePlayerData() {
    playerData = InitPlayerData();
    // A deleted save is not written back by a retry.
    PlayerDataFile() = {};
    if (PlayerDataPath().empty()) return;
    // A file that cannot go yet is deleted again until it does; nothing is written in its place, as no file is what
    // a new player has.
    PlayerDataFile().Removed();
    FlushPlayerData();
}

std::filesystem::path Data::DebugParametersPath() {
    return LaunchOptions::Current().DataFile("dataParameters.data");
}

DebugParameters Data::LoadDebugParametersData(std::vector<RewardMove>* moved) {
    std::vector<RewardMove> moves;
    const auto mend = [&moves](DebugParameters& record) {
        moves = PlaceRewards(record.levelData);
        return record.FindFault();
    };
    if (moved) moved->clear();
    // A record that its file could not take is newer than the file.
    SafeFile::AwaitWrites();
    // A wipe that its file could not take yet leaves the built-in record, whatever the file still holds.
    if (TuningFile().file.IsRemovalOwed()) return LoadBuiltInParameters();
    if (IsDebugParametersUnsaved()) {
        DebugParameters kept = TuningFile().record;
        if (mend(kept).empty()) {
            if (moved) *moved = std::move(moves);
            return kept;
        }
    }
    if (auto saved = ReadRecordFile<DebugParameters>(DebugParametersPath(), mend)) {
        // Said only of a record that is kept: one that is set aside moves nothing. The file is the designer's, so it
        // keeps its level, and the move is made again at each read until the tuning editor applies a record.
        for (const auto& [reward, from, to] : moves) {
            const std::string was =
                from == kUnreachedLevel ? "HAS NO LEVEL AND IS GIVEN" : fmt::format("IS MOVED FROM LEVEL {} TO", from);
            Log::Info("---- {} {} LEVEL {}, THE EARLIEST FREE ONE, UNTIL THE TUNING EDITOR APPLIES ----",
                      EnumName(reward), was, to);
        }
        if (moved) *moved = std::move(moves);
        return *saved;
    }
    return LoadBuiltInParameters();
}

void Data::SaveDebugParametersData(const DebugParameters& parameters) {
    if (DebugParametersPath().empty()) return;
    TuningFile().record = parameters;
    TuningFile().file.Changed();
    RetryDebugParameters();
}

bool Data::IsDebugParametersUnsaved() {
    return TuningFile().file.IsUnsaved();
}

void Data::RetryDebugParameters() {
    TuningFile().file.WriteLater(DebugParametersPath(), TuningBytes);
}

void Data::FlushDebugParameters() {
    TuningFile().file.Write(DebugParametersPath(), TuningBytes);
}

void Data::DeleteDebugParameters() {
    // A deleted record is not written back by a retry.
    TuningFile() = {};
    if (DebugParametersPath().empty()) return;
    // A file that cannot go yet is deleted again until it does. No copy of the built-in record takes its place: a
    // file would win over every later change to the built-in one.
    TuningFile().file.Removed();
    FlushDebugParameters();
}

bool Data::HasUnsavedFiles() {
    return IsPlayerDataUnsaved() || IsDebugParametersUnsaved();
}

void Data::RetryFiles() {
    RetryPlayerData();
    RetryDebugParameters();
}

void Data::FlushFiles() {
    FlushPlayerData();
    FlushDebugParameters();
}

void Data::ForgetUnsavedFiles() {
    PlayerDataFile() = {};
    TuningFile() = {};
}

}  // namespace vantorq
