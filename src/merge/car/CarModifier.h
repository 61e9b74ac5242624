#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "frame/store/ItemData.h"
#include "merge/car/Modification.h"
#include "merge/car/TransformData.h"

namespace vantorq {

class CarBody;
class EngineController;
class ModInfoRenderer;
class ParticleSystem;
struct CarData;

/// A kind of part and the level of it on a car; 0 when none is fitted.
struct ModLevel {
    MergeType type = MergeType::None;
    int level = 0;
};

/// What goes with fitting a part, besides showing it.
struct FitOptions {
    bool playChargeAnim = false;
    bool playFX = false;
    /// Updates score, race difficulty and experience.
    bool calculateScore = false;
    bool updateStatLabel = false;

    /// As when the player fits a part.
    static constexpr FitOptions All() { return {true, true, true, true}; }
};

/// A car's build: its body, and which level of each part it wears.
class CarModifier : public Component {
public:
    /// The model of level L is at index L - 1.
    std::vector<Modification> engines, exhausts, spoilers;
    /// The model of level L is at index L; 0 is the stock metal wheel.
    std::vector<Modification> tires;
    std::vector<Ref<Node>> brakeLights;
    std::vector<Ref<ParticleSystem>> modEquipParticles;
    float speedLimit = 60;
    /// When not empty, the kinds of part of a car that loads none.
    std::vector<MergeType> overrideUpgradeLevels;
    /// Only the player's car in the game scene has one.
    Ref<ModInfoRenderer> mInfoRenderer;

    // The body. Null while there is none.
    Node* ActiveBody();
    Ref<CarBody> ActiveBodyScript();
    void SpawnCarBody(EngineController& controller, const CarData& carData);

    // The fitted levels.
    void InitUpgradeLevels();
    /// Takes over the saved levels without showing them; InitUpgradeLevels does that.
    void LoadCarMods(const std::vector<MergeType>& savedMergeItems);
    void LoadBaseCarMods(const std::map<MergeType, std::vector<ItemData>>& allItemDataDict);
    /// In the order in which the kinds were first fitted.
    std::span<const ModLevel> UpgradeLevels() const;
    bool HasUpgradeLevel(MergeType type) const;
    /// The sum of the levels, pistons left out.
    int TotalScore() const;
    /// How many level-1 parts went into what is fitted.
    int CalculateScore() const;
    /// The level of the model that is shown.
    int GetActiveLevel(MergeType modType) const;
    /// Among the kinds that can be bought; {None, 100} when there is none.
    ModLevel GetWeakestMod() const;
    float CalculateRelativeLevelSpeed(float totalMultiplier) const;

    // Fitting.
    /// The level is not saved.
    void ActivateMod(MergeType modType, int level, FitOptions options = {});
    void DeActiveMod(MergeType type);
    /// Raise or lower the weakest part by one level, and answer that level.
    int ActivateIncrementally(bool save);
    int ActivateDecrementally();
    void PlayEquipFX();
    void UpdateModStatData(MergeType modType, int level, bool enableAnim);

    // The models.
    std::span<const Modification> GetMods(MergeType modType) const;
    std::vector<Modification> GetAllMods() const;
    void RemoveInactiveMods();
    void HideAllMods();
    void AssignTag(std::string_view tag) { ActiveBody()->SetTag(tag); }
    void SetTag(std::string_view tag) { node().SetTag(tag); }

    // Their placement on a body.
    std::vector<ModTransformData> GetTransformData(MergeType modType) const;
    void ApplyTransformData(MergeType modType, const std::vector<ModTransformData>& data);
    std::vector<TransformData> GetBrakeLightsTransformData() const;
    void ApplyBrakeLightData(const std::vector<TransformData>& brakeLightsData);
    std::vector<Node*> GetTransforms(MergeType modType) const;
    std::vector<Node*> GetAllTransforms() const;

private:
    void Start() override;

    void SetUpgradeLevel(MergeType type, int level);
    const Modification* ShownMod(MergeType modType) const;
    const Modification* ShowModel(MergeType modType, int level);
    void PlayFitEffect(MergeType modType, const Modification* model);
    void PublishScore();
    void GrantExperience(MergeType modType, int level);
    Routine AnimateActivate(Modification mod);

    /// Empty until levels are loaded or first set.
    std::optional<std::vector<ModLevel>> upgradeLevels_;
    Ref<CarBody> activeBody_;
    bool isUpgradeLevelsInited_ = false;
};

}  // namespace vantorq
