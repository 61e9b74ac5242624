#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "frame/data/CarStats.h"
#include "frame/shared/CollectibleType.h"
#include "frame/shared/MergeType.h"

namespace vantorq {

class Button;
class Label;
class Slider;
struct CarData;

/// In the order of CarStats.
enum class StatType { Handling, Speed, Power, Boost };

/// One stat, as a number and as a bar.
struct StatBarUI {
    StatType type = StatType::Handling;
    Ref<Label> valueText;
    Ref<Slider> fill;

    /// The kind of part that stands for the stat.
    MergeType ConvertStatToModType() const;
};

/// The button that shows a skill off on the car.
struct SkillUI {
    std::string name;
    CollectibleType skillType = CollectibleType::None;
    Ref<Button> button;

    void SetActive(bool active) const;
    void OnClick() const { PlaySkillAnimation(); }
    void PlaySkillAnimation() const;
};

/// Describes the car on display in the shop: four stats and its skill.
class StatsManager : public Component {
public:
    /// The bars' values run from a stub for no stat at all up to this.
    static constexpr float kFullBar = 1.7f;

    std::vector<StatBarUI> statBars;
    std::vector<SkillUI> skillButtons;
    Ref<Label> skillText;

    static int GetBaseStat(const CarStats& stats, StatType type) { return stats[static_cast<int>(type)]; }

    void UpdateStatBars(const CarStats& stats);
    void UpdateSkillButtons(const CarData& car);
    /// Shows off the displayed car's skill, if it has one.
    void OnClickSkillButton();

private:
    Routine UpdateFills(CarStats stats);
};

}  // namespace vantorq
