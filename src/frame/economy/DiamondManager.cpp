/*
 * Keeps the stored gem count, its copy `diamond` and two labels in step, and pays out gems that
 * fly to the counter. Gems are added to `inFlight_` before their routines start, and each flight
 * takes one off as it lands and pays it through FinalizeEarn. If the game is hidden or the
 * component disabled first, all of `inFlight_` is paid at once, and a flight that then lands on a
 * zero count pays nothing. The reward sums are static and touch none of this.
 */
#include "frame/economy/DiamondManager.h"

#include <set>

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "frame/data/Data.h"
#include "frame/flow/UIManager.h"
#include "frame/shared/Helper.h"
#include "frame/store/PreferenceManager.h"
#include "meta/showroom/CarLevelSelectionUI.h"
#include "meta/showroom/GarageManager.h"

namespace vantorq {
namespace {

/// A race pays its level, less the rank, plus this.
constexpr int kRewardBonus = 4;
constexpr float kLaunchInterval = 0.05f;
/// In canvas units.
constexpr float kRise = 350;

void AddToStore(int gems) {
    PreferenceManager::SetDiamond(Helper::SaturatingAdd(PreferenceManager::GetDiamond(), gems));
}

// The showroom's instance is dereferenced only once its panel is known to be visible.
void RefreshShowroom() {
    const Node* panel = UIManager::instance ? UIManager::instance->garageManager : nullptr;
    if (!panel || !panel->IsActiveInHierarchy()) return;
    VantorqGarage::GarageManager& showroom = *VantorqGarage::GarageManager::instance;
    showroom.DiamondLabelUpdate();
    showroom.CarCostsUpdate();
    showroom.BuyButtonUpdate();
}

}  // namespace

void DiamondManager::Awake() {
    if (!instance) instance = this;
    diamond = PreferenceManager::GetDiamond();
    UpdateDiamondLabel();
}

void DiamondManager::FixedUpdate() {
    // Reading the flag also clears it, so setting `x` once launches one gem and not one at each
    // fixed step.
    if (std::exchange(x, false))
        EarnDiamond(ScreenSpot::On(*diamondSpriteSpawnPos), true, ScreenSpot::On(*diamondSpriteTargetPos));
}

// The scene is going, and the screens that would show the count with it.
void DiamondManager::OnDisable() {
    // Goes to the store alone, without labels or animators. Zeroing the count keeps a later
    // landing from paying the same gem again.
    if (inFlight_ > 0) AddToStore(std::exchange(inFlight_, 0));
}

// A game in the background may be ended without a word.
void DiamondManager::OnBackground(bool hidden) {
    // If 5 gems were promised and 2 have landed, the other 3 are paid here, and their flights end
    // without paying.
    if (hidden && inFlight_ > 0) FinalizeEarn(std::exchange(inFlight_, 0));
}

// Takes a negative amount for spending. The copy is read back from the store, not added to, so the
// labels show what is really held.
void DiamondManager::FinalizeEarn(int earnedDiamond) {
    AddToStore(earnedDiamond);
    diamond = PreferenceManager::GetDiamond();
    UpdateDiamondLabel();
    DiamondLabelAnim->Restart("pulse");
    diamondAnim->Restart("pulse");
    CarLevelSelectionUI::UpdateButtons();
    RefreshShowroom();
}

void DiamondManager::EarnDiamonds(int diamondCount) {
    if (diamondCount <= 0) return;
    // The whole sum is counted before the first launch, so gems still waiting their turn are paid
    // too if the game is hidden.
    inFlight_ = Helper::SaturatingAdd(inFlight_, diamondCount);
    // The points of this moment, followed as they move with the layout when the screen changes size.
    StartRoutine(
        Launch(diamondCount, ScreenSpot::On(*diamondSpriteSpawnPos), ScreenSpot::On(*diamondLabelIcon_inGame)));
}

void DiamondManager::EarnDiamond(ScreenSpot source, bool randomize, std::optional<ScreenSpot> target, float delay) {
    inFlight_ = Helper::SaturatingAdd(inFlight_, 1);
    StartRoutine(Fly(randomize ? DiamondSprites.Scattered(source) : source, target, delay));
}

// Each gem flies in a routine of its own, so flights overlap: of 10 gems the last starts after
// about 0.45 s and lands about 0.7 s later.
Routine DiamondManager::Launch(int count, ScreenSpot from, ScreenSpot to) {
    for (; count > 0; --count) {
        StartRoutine(Fly(DiamondSprites.Scattered(from), to, 0));
        co_await Seconds(kLaunchInterval);
    }
}

Routine DiamondManager::Fly(ScreenSpot from, std::optional<ScreenSpot> to, float delay) {
    if (delay > 0) co_await Seconds(delay);
    // Taken after the delay, so that a waiting gem holds no sprite.
    const Ref<EarnedMoneySprite> gem = DiamondSprites.Take();
    gem->text->SetText("+1");
    const ScreenSpot end = to.value_or(from.Shifted({0, kRise}));
    for (float elapsed = 0; elapsed < EarnedMoneySprite::kFlightTime; elapsed += Time::Delta()) {
        gem->Fly(from, end, elapsed / EarnedMoneySprite::kFlightTime);
        co_await NextFrame();
    }
    // Hands the sprite back to the pool, so it must come before the early return.
    gem->node().SetActive(false);
    if (inFlight_ == 0) co_return;
    --inFlight_;
    FinalizeEarn(1);
}

// Level 10 pays 13 for rank 1 and 11 for rank 3.
int DiamondManager::CalculateReward(int level, int rank) {
    return Helper::SaturatingAdd(level, kRewardBonus - rank);
}

// As if every race had been won, less what the ranks on record cost.
int DiamondManager::CalculateTotalReward(int from, int to) {
    if (from >= to) return 0;
    // The reward rises by one a level, so the sum is the number of levels times the mean of the
    // first and last. From 1 to 4, levels 1, 2 and 3 pay 4, 5 and 6: 3 * (4 + 6) / 2 = 15. Doubles
    // keep a wide range from overflowing.
    const double levels = static_cast<double>(to) - from;
    double total = levels * (static_cast<double>(CalculateReward(from, 1)) + CalculateReward(to - 1, 1)) / 2;

    std::set<int> counted;
    for (const PlayerLevelData& record : Data::playerData.playerLevelData) {
        // Only the first record of a level counts, should the list hold several. A best rank of 3
        // takes off 2.
        if (record.level >= from && record.level < to && counted.insert(record.level).second)
            total -= record.bestRank - 1.0;
    }
    return ToInt(total);
}

void DiamondManager::UpdateDiamondLabel() {
    for (Label* label : {DiamondLabelText, diamondLabelText_inGame}) label->SetText(std::to_string(diamond));
}

void DiamondManager::ActiveOP() {
    DiamondUI->SetActive(true);
}

void DiamondManager::ToCompleteOP() {
    DiamondLabel->SetActive(true);
}

}  // namespace vantorq
