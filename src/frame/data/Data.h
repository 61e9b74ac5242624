#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "frame/data/CarData.h"
#include "frame/data/LevelData.h"
#include "frame/data/PlayerData.h"
#include "frame/tuning/DebugParameters.h"

namespace vantorq {

/// The data hub: the tuning record, the catalogues, the level table and the player save. They are loaded when the first
/// hub wakes and last through every scene after it, so a hub wakes before whatever reads them.
class Data : public Component {
public:
    /// Gives a catalogue car its picture and its body.
    using CarDresser = std::function<void(CarData&)>;

    CarDresser dressCar;

    /// Clear it to have the next hub load everything again.
    static inline bool isDataLoaded = false;
    static inline DebugParameters mainParameters;
    static inline PlayerData playerData;
    /// The cars that can be bought, and every car; both in the order of their ids.
    static inline std::vector<CarData> allCarData, enemyCarData;
    static inline std::vector<CarLevelData> allCarLevelData;
    /// In the order of their levels.
    static inline std::vector<LevelData> allLevelData;

    /// What a waking hub does.
    static void Load(const CarDresser& dress = {});

    // A file that cannot be read is set aside and counts as missing. Without a data folder nothing is read or written.
    static std::filesystem::path PlayerDataPath();
    static PlayerData LoadPlayerData();
    static PlayerData InitPlayerData() { return {}; }
    /// Writes the preference store too, so that the two stay in step. Both are written in the background.
    static void SavePlayerData();
    /// True from a save until the file holds it: while it is being written and after its write has failed.
    static bool IsPlayerDataUnsaved();
    /// Writes the save again if its last write failed: in the background, or now once the writer is done.
    static void RetryPlayerData();
    static void FlushPlayerData();
    /// Leaves a new player's save in memory. A file that cannot go yet is deleted again until it does, and is read as
    /// gone meanwhile.
    static void DeletePlayerData();
    static std::filesystem::path DebugParametersPath();
    /// The developer's record if there is one, newest first: as last saved until its file holds it, else its file;
    /// else the built-in record, which a wipe that the file has not taken yet leaves too. `moved`, when given, learns
    /// each reward that the game gives on another level than the file says.
    static DebugParameters LoadDebugParametersData(std::vector<RewardMove>* moved = nullptr);
    /// In the background, and again until the file holds it, as the player save.
    static void SaveDebugParametersData(const DebugParameters& parameters);
    static bool IsDebugParametersUnsaved();
    static void RetryDebugParameters();
    static void FlushDebugParameters();
    /// Like DeletePlayerData, a wipe that holds once the disk does: until the file is gone, the built-in record is
    /// read.
    static void DeleteDebugParameters();

    // Both of the hub's files.
    static bool HasUnsavedFiles();
    static void RetryFiles();
    static void FlushFiles();
    /// Drops what is owed to the files, for a new run of the game on a data folder: what one run could not write to or
    /// delete from its folder is never done to the next one's, which is read as it is.
    static void ForgetUnsavedFiles();

    static std::vector<LevelData> DebugToRealLevelData(std::span<const DebugLevelData> rows);
    static std::vector<DebugLevelData> LevelToDebugLevelData(std::span<const LevelData> rows);

    // Null when there is no such entry. The pointers hold for as long as the scene does.
    /// Among the cars that can be bought.
    static const CarData* GetCarData(int carId);
    static const CarData* GetActiveCarData();
    static const CarData* GetRandomCarData();
    static const CarData* GetRandomEnemyCarData();
    static const CarLevelData* GetCarLevelData(int level);
    /// Whether a car better than all that are owned costs less than `gems`.
    static bool CanPurchaseNewCars(int gems);

    /// The first level that shows that reward, or kUnreachedLevel.
    static int GetModUnlockLevel(RewardType type);
    /// What one level adds to the progress towards the row's unlock, 0..1.
    static float GetModUnlockPercentageIncrement(const LevelData& row);
    /// The progress towards the level's unlock as it begins, 0..1; 0 past the level table.
    static float GetModUnlockPercentage2(int level);
    /// The current level's share of its unlock, in whole percent.
    static int GetModUnlockPercentage();

    /// The expected failures of levels 1 to `count`.
    static std::vector<float> GetAllFailCountFromFormula(const DebugDifficultyFormula& formula, int count);
    static float GetFailCountFromFormula(const DebugDifficultyFormula& formula, int level);

private:
    void Awake() override { Load(dressCar); }
};

}  // namespace vantorq
