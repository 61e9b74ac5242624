/*
 * Shows the figures and the skill of the car on display. The numbers appear at once, while the
 * bars glide to their new values in a routine. UpdateSkillButtons leaves active only the buttons
 * of the car's skill, and OnClickSkillButton goes by what is active, so it has to run second.
 */
#include "meta/shop/StatsManager.h"

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "frame/data/Data.h"
#include "frame/shared/CurveManager.h"
#include "merge/car/CarAnimator.h"
#include "meta/shop/ShopManager.h"

namespace vantorq {
namespace {

constexpr float kHighestStat = 150;
constexpr float kEmptyBar = 0.3f;
constexpr float kFillSeconds = 2;

float BarValue(int stat) {
    // The division is by a float, so a stat of 75 gives the curve 0.5. A curve result of 0 makes
    // 0.3, 0.5 makes 1.0 and 1 makes 1.7.
    const float share = CurveManager::GetCurve(CurveType::Logarithmic).Evaluate(stat / kHighestStat);
    return kEmptyBar + (StatsManager::kFullBar - kEmptyBar) * share;
}

}  // namespace

MergeType StatBarUI::ConvertStatToModType() const {
    switch (type) {
        case StatType::Handling: return MergeType::Tires;
        case StatType::Speed: return MergeType::Exhaust;
        case StatType::Power: return MergeType::Engine;
        case StatType::Boost: return MergeType::Spoilers;
    }
    return MergeType::None;
}

void SkillUI::SetActive(bool active) const {
    button->node().SetActive(active);
}

void SkillUI::PlaySkillAnimation() const {
    switch (skillType) {
        case CollectibleType::NOS: return CarAnimator::instance->PlayShowcase("showcase-nitro");
        case CollectibleType::Rocket: return CarAnimator::instance->PlayShowcase("showcase-rocket");
        case CollectibleType::Shield: return CarAnimator::instance->PlayShowcase("showcase-shield");
        case CollectibleType::Wing: return CarAnimator::instance->PlayShowcase("showcase-flight");
        default: return;
    }
}

void StatsManager::UpdateStatBars(const CarStats& stats) {
    for (const StatBarUI& bar : statBars) bar.valueText->SetText(std::to_string(GetBaseStat(stats, bar.type)));
    // Ends a fill still running for the car shown before, or both would pull at the same bars.
    StopAllRoutines();
    StartRoutine(UpdateFills(stats));
}

// Takes the stats by value because the routine goes on after its caller returns.
Routine StatsManager::UpdateFills(CarStats stats) {
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        for (const StatBarUI& bar : statBars) {
            // The blend starts from the bar's present value, so at 1 second it covers half of what
            // is left, not half of the whole way.
            bar.fill->SetValue(Lerp(bar.fill->Value(), BarValue(GetBaseStat(stats, bar.type)), elapsed / kFillSeconds));
        }
        if (elapsed >= kFillSeconds) co_return;
        co_await NextFrame();
    }
}

void StatsManager::UpdateSkillButtons(const CarData& car) {
    const bool owned = Data::playerData.IsCarOwned(car);
    for (const SkillUI& skill : skillButtons) {
        skill.SetActive(skill.skillType == car.skillType);
        skill.button->interactable = owned;
    }
    skillText->node().SetActive(car.skillType != CollectibleType::None);
    skillText->color = owned ? kGreen : ShopManager::kDimmed;
}

void StatsManager::OnClickSkillButton() {
    for (const SkillUI& skill : skillButtons) {
        // Does not ask whether the button is interactable, so a car that is not owned shows its
        // skill in a preview too.
        if (!skill.button->node().IsActiveInHierarchy()) continue;
        Log::Info("clicking {}", skill.name);
        skill.PlaySkillAnimation();
    }
}

}  // namespace vantorq
