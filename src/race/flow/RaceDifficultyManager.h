#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "frame/shared/GameDifficulty.h"

namespace vantorq {

class Button;
class Image;
class Label;

struct DashBar {
    Ref<Image> fill;
    Ref<Image> highlight;
};

/// Rates the coming race by how far the car has been upgraded since the last level, and shows that on the race button.
class RaceDifficultyManager : public Component {
public:
    static inline Ref<RaceDifficultyManager> instance;
    /// The range of the dash bars' fill.
    static constexpr float kEmptyFill = 0.06f, kFullFill = 0.44f;

    Ref<Button> raceButton;
    Ref<Image> buttonImage;
    Ref<Label> buttonText;
    /// Shown for the easy ratings.
    Ref<Node> buttonHighlight;
    std::array<DashBar, 3> dashBars;
    // One for each GameDifficulty.
    std::array<Color, 5> buttonColors;
    std::array<Color, 5> difficultyColors;
    std::vector<int> requiredModsByLevel;

    GameDifficulty difficulty = GameDifficulty::VeryHard;
    /// 0..1; more when extra easy is forced.
    float easinessRate = 0;
    /// The total part level that makes the race easy.
    int requiredCount = 5;
    /// The rivals' speed for each rating, the easiest first.
    std::vector<float> difficultyMultipliers;

    void Init();
    void CalculateDifficulty(int totalModLevel);
    /// Easy or ExtraEasy; holds until the next race has been driven.
    void ForceDifficulty(GameDifficulty forced);
    void SetAIDifficulty();
    void SetRaceButton(bool activate) { node().SetActive(activate); }
    void SetRaceButtonLock(bool isUnlocked);

    static std::string_view GetDifficultyText(GameDifficulty rating);
    static float CalculateAIDifficulty(float multiplier);
    static int GetRequiredCount_FromFormula(int level);

    // Other ways to pace the levels, for designers to try.
    static int GetRequiredCount_Cumulative(int level);
    static int GetRequiredCount_Noncumulative(int level);
    int GetRequiredCount_Predetermined(int level) const;
    float CalculateEconomicMultiplier() const;
    float FailCountToDifficultyMultiplier(float failCount) const;

private:
    void Awake() override { instance = this; }
    void OnEnable() override;

    size_t Index() const { return static_cast<size_t>(difficulty); }
    void UpdateDifficulty();
    void UpdateDashBars();
    void UpdateFill();
    Routine FillLerp(float fillRate);

    bool isEasyForced_ = false;
    bool isExtraEasyForced_ = false;
    RoutineHandle fillAction_;
};

}  // namespace vantorq
