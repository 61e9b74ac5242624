/*
 * Keeps the level of each kind of part on a car and makes models, labels, score and experience
 * follow it. The list in upgradeLevels_ is the record, and ActivateMod and DeActiveMod write it
 * before they show the matching model. For saved levels LoadCarMods has to run before
 * InitUpgradeLevels, which then shows them; without it the kinds start at 0. What is shown is read
 * back from the models themselves, so the record and the models can be asked separately.
 */
#include "merge/car/CarModifier.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/render/effects/ParticleSystem.h"
#include "frame/data/CarData.h"
#include "frame/effects/FXManager.h"
#include "frame/flow/Main.h"
#include "frame/shared/CurveManager.h"
#include "frame/store/PreferenceManager.h"
#include "merge/MergeController.h"
#include "merge/board/MergeItemPooler.h"
#include "merge/car/CarAnimator.h"
#include "merge/car/CarBody.h"
#include "merge/hud/ModButtonsManager.h"
#include "merge/hud/ModPurchaseButton.h"
#include "merge/visuals/ModInfoRenderer.h"
#include "meta/experience/PlayerExpManager.h"
#include "race/drive/PlayerCar.h"
#include "race/flow/RaceDifficultyManager.h"
#include "race/wheels/TireSpinner.h"
#include "race/wheels/WheelsManager.h"
#include "track/road/ChunkGenerator.h"

namespace vantorq {
namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kPopScale = 2;
/// How much faster the idle road rushes by for a moment when a part is fitted.
constexpr float kEquipSurge = 3;
constexpr Vec3 kPistonEffectOffset{0, 1, 5};
/// In the relative speed, a part of a kind that is not dealt on this level counts for this much.
constexpr float kOffLevelWeight = 0.25f;
constexpr ModLevel kNoWeakest{MergeType::None, 100};

/// The level of a kind's first model.
int FirstLevel(MergeType type) {
    // Tires have a model for level 0 and the other kinds begin at 1. Level 3 is therefore index 3
    // among the tires but index 2 among the engines.
    return type == MergeType::Tires ? 0 : 1;
}

const ItemData* FirstActive(const std::vector<ItemData>& records) {
    // The answer points into the given list, so it is good only as long as that list is unchanged.
    // It is null when no record is active.
    const auto match = std::ranges::find_if(records, &ItemData::isActive);
    return match == records.end() ? nullptr : &*match;
}

/// The car shop has no road.
void SetMetalWheels(bool active) {
    if (ChunkGenerator::instance) ChunkGenerator::instance->metalWheelsActive = active;
}

}  // namespace

void CarModifier::Start() {
    InitUpgradeLevels();
    if (PlayerExpManager::instance && node().GetInParent<PlayerController>()) PlayerExpManager::instance->Init();
}

Ref<CarBody> CarModifier::ActiveBodyScript() {
    if (!activeBody_) activeBody_ = node().GetInChildren<CarBody>();
    return activeBody_;
}

Node* CarModifier::ActiveBody() {
    const CarBody* body = ActiveBodyScript();
    return body ? &body->node() : nullptr;
}

void CarModifier::SpawnCarBody(EngineController& controller, const CarData& carData) {
    if (Node* old = ActiveBody()) {
        old->SetActive(false);
        old->Destroy();
    }
    Node& object = carData.carBody();
    CarBody& body = *object.Get<CarBody>();
    // The stats must be in place before the rates are read below, since two of the three getters
    // throw without them.
    body.stats = carData.CalculateStats();
    body.skillType = carData.skillType;
    // Setting this here makes ActiveBodyScript answer with the new body instead of searching the
    // children.
    activeBody_ = body;
    node().Attach(object);

    controller.UpdateAccelerationRate(body.GetAccelerationRate());
    controller.UpdateBaseSpeed(body.GetBaseSpeed());
    controller.UpdateUpgradeMultiplier(body.GetUpgradeMultiplier());
}

void CarModifier::InitUpgradeLevels() {
    // Start and SetUpgradeLevel can both lead here, and the flag lets only the first call do the
    // work.
    if (std::exchange(isUpgradeLevelsInited_, true)) return;
    if (!upgradeLevels_) {
        // The list has to exist before the loop. Otherwise SetUpgradeLevel would call back into
        // this method, which would return at once, and then write to an empty optional.
        upgradeLevels_.emplace();
        const auto types = overrideUpgradeLevels.empty() ? Main::GetUsedMergeTypes() : overrideUpgradeLevels;
        for (MergeType type : types) SetUpgradeLevel(type, 0);
        return;
    }
    for (const auto [type, level] : *upgradeLevels_) {
        // ActivateMod writes to the list being walked. That works because the kind is already in
        // it, so its level is overwritten and no entry is added. Tires at level 0 pass the test
        // and show their stock wheel, while an engine at 0 is skipped.
        if (level >= FirstLevel(type)) ActivateMod(type, level, {.updateStatLabel = true});
    }
    node().GetInParent<EngineController>()->UpdateModSpeed(static_cast<float>(TotalScore()));
}

void CarModifier::LoadCarMods(const std::vector<MergeType>& savedMergeItems) {
    const auto saved = PreferenceManager::GetAllCarModLevels(savedMergeItems);
    auto catalogue = PreferenceManager::GetAllItemDataDict(MergeController::maxMergeLevel);
    // A fresh list drops earlier entries, and its presence keeps SetUpgradeLevel from starting
    // InitUpgradeLevels.
    upgradeLevels_.emplace();
    for (MergeType type : savedMergeItems) {
        const ItemData* active = FirstActive(catalogue[type]);
        // A saved level is raised to that of the kind's first active record and capped at the top
        // level: saved 1 with an active record of 3 gives 3. Each kind asked for must be in saved,
        // or at() throws.
        SetUpgradeLevel(type, std::clamp(saved.at(type), active ? active->level : 0, MergeController::maxMergeLevel));
    }
}

void CarModifier::LoadBaseCarMods(const std::map<MergeType, std::vector<ItemData>>& allItemDataDict) {
    for (const auto& [type, records] : allItemDataDict) {
        const ItemData* active = FirstActive(records);
        // A kind without an active record keeps whatever it has.
        if (!active) continue;
        Log::Info("item type : {} item level {}", EnumName(type), active->level);
        ActivateMod(type, active->level, {.playFX = true});
    }
}

void CarModifier::SetUpgradeLevel(MergeType type, int level) {
    // A rival is fitted before it has started.
    if (!upgradeLevels_) InitUpgradeLevels();
    // A known kind is overwritten where it stands, so the order of the list stays that of first
    // fitting. GetWeakestMod depends on this order for ties.
    const auto entry = std::ranges::find(*upgradeLevels_, type, &ModLevel::type);
    if (entry == upgradeLevels_->end()) {
        upgradeLevels_->push_back({type, level});
    } else {
        entry->level = level;
    }
}

std::span<const ModLevel> CarModifier::UpgradeLevels() const {
    // The span looks into the list itself. Adding a new kind can move the list, so do not hold the
    // span across that.
    return upgradeLevels_ ? *upgradeLevels_ : std::span<const ModLevel>();
}

bool CarModifier::HasUpgradeLevel(MergeType type) const {
    return std::ranges::count(UpgradeLevels(), type, &ModLevel::type) > 0;
}

int CarModifier::TotalScore() const {
    int total = 0;
    for (const auto [type, level] : UpgradeLevels()) {
        if (type != MergeType::Piston) total += level;
    }
    return total;
}

int CarModifier::CalculateScore() const {
    double score = 0;
    for (const ModLevel& part : UpgradeLevels()) {
        // Each level is worth two parts of the level below: levels 1, 3 and 4 count 1 + 4 + 8 =
        // 13. Level 0 must be skipped, as the formula would give it a half. Pistons count here,
        // unlike in TotalScore.
        if (part.level > 0) score += std::ldexp(1.0, part.level - 1);
    }
    return ToInt(score);
}

const Modification* CarModifier::ShownMod(MergeType modType) const {
    const auto models = GetMods(modType);
    // This asks the models and not the recorded levels. Kinds without models, such as pistons,
    // give null.
    const auto shown = std::ranges::find_if(models, &Modification::IsActive);
    return shown == models.end() ? nullptr : &*shown;
}

int CarModifier::GetActiveLevel(MergeType modType) const {
    const Modification* shown = ShownMod(modType);
    // The distance from the first model is its index: index 2 is level 3 for an engine and level 2
    // for tires. An answer of 0 can mean the stock wheel or nothing shown.
    return shown ? static_cast<int>(shown - GetMods(modType).data()) + FirstLevel(modType) : 0;
}

ModLevel CarModifier::GetWeakestMod() const {
    ModLevel weakest = kNoWeakest;
    for (const ModLevel& part : UpgradeLevels()) {
        const ModPurchaseButton* button = ModButtonsManager::instance->GetButton(part.type);
        // Because equal levels also replace the candidate, the last of them in the list wins:
        // levels 2, 1, 1 give the third part.
        if (button && button->isUnlocked && part.level <= weakest.level) weakest = part;
    }
    return weakest;
}

float CarModifier::CalculateRelativeLevelSpeed(float totalMultiplier) const {
    // Only the first dealt kind gets full weight. With it at level 4 and two others at level 2,
    // the sum is 4 + 0.5 + 0.5 = 5, and a multiplier of 3 makes 15. An empty list of dealt kinds
    // makes at() throw.
    const MergeType dealt = MergeItemPooler::instance->usedMergeItems.at(0);
    float sum = 0;
    for (const auto [type, level] : UpgradeLevels()) {
        sum += static_cast<float>(level) * (type == dealt ? 1 : kOffLevelWeight);
    }
    return Clamp(sum * totalMultiplier, 0, speedLimit);
}

void CarModifier::ActivateMod(MergeType modType, int level, FitOptions options) {
    // The level is recorded first because PublishScore, further down, adds up the recorded levels.
    SetUpgradeLevel(modType, level);
    const Modification* model = ShowModel(modType, level);
    if (model && modType != MergeType::Tires) StartRoutine(AnimateActivate(*model));

    if (options.updateStatLabel) UpdateModStatData(modType, level, options.playFX);
    // Ask for this only where the car animator and the road both exist, as neither is checked. In
    // the same way calculateScore needs the difficulty and experience managers.
    if (options.playChargeAnim) {
        CarAnimator::instance->PlayChargeAnimation();
        ChunkGenerator::instance->modEquipMultiplier = kEquipSurge;
        PlayEquipFX();
    }
    if (options.playFX) PlayFitEffect(modType, model);
    if (options.calculateScore) {
        PublishScore();
        GrantExperience(modType, level);
    }
    if (modType == MergeType::Tires) {
        // The player's car is reached only when there is a Main, so that tires can also be fitted
        // in a scene without one.
        if (Main::instance) PlayerCar().wheelsManager->tireSpinner->SetSizeLerp(1);
        SetMetalWheels(false);
    }
}

const Modification* CarModifier::ShowModel(MergeType modType, int level) {
    const Modification* shown = nullptr;
    int modelLevel = FirstLevel(modType);
    for (const Modification& model : GetMods(modType)) {
        // Every model is switched, so at most one stays on. Level 0 hides all engines but shows
        // the stock wheel, and a level beyond the last model shows nothing and returns null.
        model.SetActive(modelLevel++ == level);
        if (model.IsActive()) shown = &model;
    }
    return shown;
}

void CarModifier::PlayFitEffect(MergeType modType, const Modification* model) {
    if (modType == MergeType::Piston) {
        FXManager::PlayFX(FX::SpeedUp, &node(), node().Position() + kPistonEffectOffset, 2);
    } else if (model) {
        // The effect sits at the last node of the model, so a shown model needs at least one node.
        // Pistons have no model, hence the fixed offset from the car above.
        FXManager::PlayFX(FX::Powerup, &node(), model->mods.back()->Position(), 1);
    }
}

void CarModifier::PublishScore() {
    Main::SetScore(CalculateScore());
    // The two sums differ on purpose of use: one piston-free level 3 part adds 4 to the score but
    // 3 to the difficulty input.
    RaceDifficultyManager::instance->CalculateDifficulty(TotalScore());
}

void CarModifier::GrantExperience(MergeType modType, int level) {
    const int best = PreferenceManager::GetPlayerCarMaxModLevel(modType);
    // Only levels above the player's best earn experience: with a best of 3, fitting level 5 adds
    // 2 and makes 5 the best, and fitting level 4 afterwards adds nothing.
    if (level <= best) return;
    PlayerExpManager::instance->AddXp(static_cast<float>(level - best));
    PreferenceManager::SetPlayerCarMaxModLevel(modType, level);
}

Routine CarModifier::AnimateActivate(Modification mod) {
    const Curve& bell = CurveManager::GetCurve(CurveType::Bell);
    // The x scale stands for all three axes, so a model is taken to be evenly scaled.
    const float restingScale = mod.GetScale().x;
    for (float elapsed = 0; elapsed < kPopSeconds; elapsed += Time::Delta()) {
        mod.SetScale(Lerp(restingScale, kPopScale, bell.Evaluate(elapsed / kPopSeconds)));
        co_await NextFrame();
    }
    // The loop ends before the curve's last point is read, so the resting scale is set outright.
    mod.SetScale(restingScale);
}

void CarModifier::DeActiveMod(MergeType type) {
    // This has to be asked before ShowModel changes which model is on. If none was shown, the
    // score and the label are left alone.
    const bool wasShown = ShownMod(type) != nullptr;
    SetUpgradeLevel(type, 0);
    // Unlike ActivateMod, removing a part also saves the new level.
    PreferenceManager::SetCarModLevel(type, 0);
    ShowModel(type, 0);
    if (type == MergeType::Tires) SetMetalWheels(true);
    if (!wasShown) return;
    PublishScore();
    UpdateModStatData(type, 0, true);
}

int CarModifier::ActivateIncrementally(bool save) {
    const auto [type, level] = GetWeakestMod();
    // When the weakest part is at the top level, so are all the others that can be bought, and
    // nothing is raised.
    if (level < MergeController::maxMergeLevel) {
        ActivateMod(type, level + 1, FitOptions::All());
        if (save) PreferenceManager::SetCarModLevel(type, level + 1);
    } else {
        Log::Info("-_-");
    }
    return level + 1;
}

int CarModifier::ActivateDecrementally() {
    const auto [type, level] = GetWeakestMod();
    if (type != MergeType::None && level > 0) ActivateMod(type, level - 1, FitOptions::All());
    return level - 1;
}

void CarModifier::PlayEquipFX() {
    for (const auto& particles : modEquipParticles) particles->Play();
}

void CarModifier::UpdateModStatData(MergeType modType, int level, bool enableAnim) {
    if (mInfoRenderer) mInfoRenderer->UpdateModStatLabel(modType, level, enableAnim);
}

std::span<const Modification> CarModifier::GetMods(MergeType modType) const {
    switch (modType) {
        case MergeType::Exhaust: return exhausts;
        case MergeType::Engine: return engines;
        case MergeType::Tires: return tires;
        case MergeType::Spoilers: return spoilers;
        // Pistons get an empty span, so loops over their models simply do nothing.
        default: return {};
    }
}

std::vector<Modification> CarModifier::GetAllMods() const {
    std::vector<Modification> all;
    for (const auto* models : {&engines, &exhausts, &spoilers, &tires}) {
        // The entries are copied, but their nodes are still those of the car, so destroying
        // through the copy affects the car.
        all.insert(all.end(), models->begin(), models->end());
    }
    return all;
}

void CarModifier::RemoveInactiveMods() {
    for (const Modification& model : GetAllMods()) {
        for (Node* object : model.mods) {
            // The test covers the parents as well: under a hidden car even the fitted models count
            // as inactive and are destroyed.
            if (object && !object->IsActiveInHierarchy()) object->Destroy();
        }
    }
}

void CarModifier::HideAllMods() {
    // Only recorded kinds are hidden, and their levels stay recorded.
    for (const ModLevel& part : UpgradeLevels()) {
        for (const Modification& model : GetMods(part.type)) model.SetActive(false);
    }
}

std::vector<ModTransformData> CarModifier::GetTransformData(MergeType modType) const {
    std::vector<ModTransformData> data;
    for (const Modification& model : GetMods(modType)) {
        ModTransformData entry{fmt::format("{} - level {}", EnumName(modType), data.size() + 1), {}};
        for (const auto& object : model.mods) entry.mods.push_back(TransformData::Of(*object));
        // Entries keep the order of the models, which ApplyTransformData needs to pair them by
        // index.
        data.push_back(std::move(entry));
    }
    return data;
}

void CarModifier::ApplyTransformData(MergeType modType, const std::vector<ModTransformData>& data) {
    const auto models = GetMods(modType);
    // The shorter list sets the limit. With 5 models and 3 entries, the last two models keep their
    // placement.
    for (size_t i = 0; i < std::min(models.size(), data.size()); ++i) ApplyPlacements(data[i].mods, models[i].mods);
}

std::vector<TransformData> CarModifier::GetBrakeLightsTransformData() const {
    // At least two brake lights are needed, or at() throws; further ones are not read.
    return {TransformData::Of(*brakeLights.at(0)), TransformData::Of(*brakeLights.at(1))};
}

void CarModifier::ApplyBrakeLightData(const std::vector<TransformData>& brakeLightsData) {
    ApplyPlacements(brakeLightsData, brakeLights);
}

std::vector<Node*> CarModifier::GetTransforms(MergeType modType) const {
    std::vector<Node*> nodes;
    for (const Modification& model : GetMods(modType)) nodes.insert(nodes.end(), model.mods.begin(), model.mods.end());
    return nodes;
}

std::vector<Node*> CarModifier::GetAllTransforms() const {
    std::vector<Node*> nodes;
    // Tires are left out here, although GetAllMods includes them.
    for (MergeType type : {MergeType::Engine, MergeType::Exhaust, MergeType::Spoilers}) {
        std::ranges::copy(GetTransforms(type), std::back_inserter(nodes));
    }
    return nodes;
}

}  // namespace vantorq
