/*
 * Runs the player's balance, income and prices. Earning, selling and spending all meet in
 * ChangeBalance, which limits the balance and shows it; FinalizeEarn adds the pulse, the button
 * refresh and the save. Update pays the idle income whenever the current rate makes it due, and
 * the money is credited as the coin sets off, so the flights are only for show. Awake loads the
 * stored values, then Start copies the tuning.
 */
#include "frame/economy/MoneyManager.h"

#include <limits>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "frame/ads/ADManager.h"
#include "frame/audio/SoundManager.h"
#include "frame/data/Data.h"
#include "frame/flow/Main.h"
#include "frame/shared/Helper.h"
#include "frame/store/PreferenceManager.h"
#include "merge/MergeController.h"
#include "merge/fever/FeverMode.h"
#include "merge/hud/MergeUI.h"
#include "merge/hud/ModButtonsManager.h"

namespace vantorq {
namespace {

constexpr float kLargestBalance = std::numeric_limits<float>::max();

// Idle earnings a second rise from the first rate to the second as the parts add speed.
constexpr float kSlowestRate = 1, kFastestRate = 3;
constexpr float kSlowestModSpeed = 1, kFastestModSpeed = 50;
// Coins a second during a plain fever, whatever the parts' speed.
constexpr float kFeverRate = 15;
/// A fever's pay is shared out as if it earned this often a second.
constexpr float kFeverSharesPerSecond = 10;
constexpr Color kFeverColor{1, 235 / 255.f, 4 / 255.f, 1};

constexpr float kCoinScale = 0.5f;
/// Of the screen's height.
constexpr float kCoinRise = 0.1f;
/// In canvas units and seconds.
constexpr float kSpentTextRise = 350, kSpentTextTime = 1;

/// A plain fever has a pace and a pay of its own; one set up as a boost only quickens the idle earning.
bool IsPlainFever(const MoneyManager& manager) {
    // The flag is tested first, so FeverMode's instance is read only during a fever.
    return manager.FeverEarn && !FeverMode::instance->isfeverBoostOn;
}

/// With two decimals at most.
std::string AmountText(float amount) {
    // 1.239 gives "+1.24" and 5 gives "+5", as the format drops trailing zeros.
    return fmt::format("+{:.12g}", std::nearbyint(amount * 100.0) / 100);
}

}  // namespace

void MoneyManager::Awake() {
    instance = this;
    money = PreferenceManager::GetMoney();
    income = PreferenceManager::GetIncome();
    cost_upgrade = baseUpgradeCost;
    cost_mod = PreferenceManager::GetModCost();
    UpdateMoneyLabel();
}

void MoneyManager::Start() {
    const DebugGame_Parameters& tuning = Data::mainParameters.gameParameters;
    feverRewardXincome = tuning.boostTotalIncome;
    inflationRate = tuning.modInflation;
    raceRewardXincome = tuning.raceRewardIncomeX;
    tapIncomeMultiplier = tuning.tapIncomePerIncome;
    incomeIncremental = tuning.modIncomeXsum;
    // Credits 1 at each start, which also refreshes the buy buttons and saves; Awake only updates
    // the label.
    FinalizeEarn(1);
}

void MoneyManager::Update() {
    // At a rate of 2, an earning is due once 0.5 s have passed. At most one is paid a frame, and
    // time lost in a long frame is not made up.
    if (!allowEarning || Time::Now() <= lastEarned_ + 1 / GetEarnRate()) return;
    const Vec3 car = Main::instance->playerObject->Position();
    const Ref<Camera> camera = Camera::Main();
    // Both spots are points fixed at this moment, so the coin does not chase the car.
    EarnMoney(ScreenSpot::At(camera->WorldToScreen(car)), 0, true, ScreenSpot::At(camera->WorldToScreen(car + kUp)));
}

// The balance changes before the buttons are refreshed and the store is written, so both work from
// the new amount.
void MoneyManager::FinalizeEarn(float amount) {
    moneyLabelAnim->Restart("pulse");
    ChangeBalance(amount);
    RefreshBuyButtons();
    PreferenceManager::SetMoney(money);
}

void MoneyManager::ChangeBalance(float amount) {
    // NaN would stick in the balance for good, so it is dropped. The limits turn a sum that
    // overflowed to infinity back into a finite number. A negative balance is allowed.
    if (!std::isnan(amount)) money = Clamp(money + amount, -kLargestBalance, kLargestBalance);
    UpdateMoneyLabel();
}

void MoneyManager::EarnMoney(ScreenSpot source, float earnedMoney, bool randomize, std::optional<ScreenSpot> target) {
    // The order matters: 0 is first replaced by the idle earning, then a plain fever overrides any
    // amount. FeverEarning also adds to the tracked total, so it must run just once for each coin.
    if (earnedMoney == 0) earnedMoney = Helper::SaturatingMultiply(income, FeverMode::instance->incomeMultiplier);
    if (IsPlainFever(*this)) earnedMoney = FeverEarning();

    EarnedMoneySprite& coin = moneySprites.Take();
    coin.text->SetText(AmountText(earnedMoney));
    coin.text->color = FeverEarn ? kFeverColor : kWhite;
    StartRoutine(FlyCoin(coin, randomize ? moneySprites.Scattered(source) : source, target));

    // Any coin restarts the wait for the next idle earning, whoever asked for it.
    lastEarned_ = Time::Now();
    FinalizeEarn(earnedMoney);
}

void MoneyManager::EarnMoney(int earnedMoney) {
    FinalizeEarn(earnedMoney);
}

// Uses `earnRate` itself, so a fever does not count: 30 seconds at rate 2 with income 5 pay 300.
void MoneyManager::EarnMoneyForTime(float seconds) {
    FinalizeEarn(RoundToInt(earnRate * seconds * income));
}

// With income 10, a reward factor of 20 and a fever of 10 seconds, 200 is split into 100 shares of
// 2. The total paid depends on how many coins are earned meanwhile.
float MoneyManager::FeverEarning() {
    const float amount = Ratio(Helper::SaturatingMultiply(income, feverRewardXincome),
                               FeverMode::instance->feverDuration * kFeverSharesPerSecond);
    if (trackEarnedAmount) trackedAmount += amount;
    return amount;
}

// The rise is a share of the screen as it is at each frame, like the rest of the layout.
Routine MoneyManager::FlyCoin(Ref<EarnedMoneySprite> coin, ScreenSpot from, std::optional<ScreenSpot> to) {
    for (float elapsed = 0; elapsed < EarnedMoneySprite::kFlightTime; elapsed += Time::Delta()) {
        const float progress = elapsed / EarnedMoneySprite::kFlightTime;
        // Shifted takes canvas units, hence the division: on a screen 1920 pixels high at scale 2
        // the rise is 96 units, or 192 pixels.
        coin->Fly(from, to.value_or(from.Shifted({0, kCoinRise * Screen::Height() / Canvas::ScaleFactor()})), progress);
        coin->node().SetScale(moneySpriteAnimCurve.Evaluate(progress) * kCoinScale);
        co_await NextFrame();
    }
    // Frees the sprite for the pool's next Take.
    coin->node().SetActive(false);
}

// The price is read before the inflation is raised, so this purchase pays the old price and the
// next one the new. Nothing here compares the price with the balance; that is up to the caller.
void MoneyManager::SpendMoney(PurchaseType purchaseType) {
    const MergeType type = MergeController::instance->UsedMergeType;
    const int price = PreferenceManager::GetInflation(type);
    SoundManager::Play(purchaseType == PurchaseType::Mod ? SoundFX::Tap : SoundFX::Coin);
    PreferenceManager::IncreaseInflation(type);
    ShowSpent(price);
    ChangeBalance(-static_cast<float>(price));
    InflateCosts(purchaseType);
    RefreshBuyButtons();
}

// A text is free while its node is switched off. When all are in use the purchase still goes
// through, only without a floating text.
void MoneyManager::ShowSpent(int price) {
    const auto text = std::ranges::find_if(spentMoneyTexts, [](Label* label) { return !label->node().IsActive(); });
    if (text == spentMoneyTexts.end()) return Log::Info("No available spent money text obj can be found");
    (*text)->SetText(fmt::format("-${}", price));
    StartRoutine(FloatAway((*text)->node()));
}

// From the label as it stands at each frame, so that a change of the screen's size takes the text along.
Routine MoneyManager::FloatAway(Ref<Node> text) {
    const ScreenSpot from = ScreenSpot::On(*moneyLabel);
    const ScreenSpot to = from.Shifted({0, kSpentTextRise});
    text->SetActive(true);
    for (float elapsed = 0; elapsed < kSpentTextTime; elapsed += Time::Delta()) {
        const float progress = elapsed / kSpentTextTime;
        text->SetPosition(Lerp(from.Pixels(), to.Pixels(), progress));
        text->SetScale(1 - progress);
        co_await NextFrame();
    }
    text->SetActive(false);
}

void MoneyManager::InflateCosts(PurchaseType purchaseType) {
    if (purchaseType == PurchaseType::Upgrade) {
        cost_upgrade = RoundToInt(inflationRate_upgrade * baseUpgradeCost);
    } else {
        cost_mod = Helper::SaturatingAdd(cost_mod, ToInt(inflationRate_mod));
    }
}

// InflateCosts changes `cost_mod` in memory only; the store keeps the old cost until this is
// called.
void MoneyManager::PrefsOP() {
    PreferenceManager::SetModCost(cost_mod);
}

void MoneyManager::SellMod(int modLevel) {
    FinalizeEarn(GetSellCost(modLevel));
}

// Half of level times the current part cost, cut to a whole number: level 3 at cost 25 sells for
// 37. The value of a part therefore grows as `cost_mod` does.
int MoneyManager::GetSellCost(int modLevel) const {
    return Helper::SaturatingMultiply(modLevel, cost_mod) / 2;
}

void MoneyManager::IncreaseIncome() {
    SetIncome(Helper::SaturatingAdd(income, incomeIncremental));
}

void MoneyManager::DowngradeIncome() {
    // Never falls below 1: an income of 5 less a step of 10 becomes 1.
    SetIncome(std::max(Helper::SaturatingAdd(income, -incomeIncremental), 1));
}

void MoneyManager::SetIncome(int newIncome) {
    income = newIncome;
    PreferenceManager::SetIncome(income);
    UpdateIncomeText();
}

void MoneyManager::UpdateEarnRate(float modSpeed) {
    // A speed of 25.5 lies halfway between 1 and 50 and gives a rate of 2.
    earnRate = Lerp(kSlowestRate, kFastestRate, InverseLerp(kSlowestModSpeed, kFastestModSpeed, modSpeed));
}

float MoneyManager::GetEarnRate() const {
    if (IsPlainFever(*this)) return kFeverRate;
    return FeverEarn ? earnRate * ADManager::instance->rv_boost_income_multiplier : earnRate;
}

void MoneyManager::TrackEarnedAmount() {
    trackedAmount = 0;
    trackEarnedAmount = true;
}

// With income 10 and a race factor of 5, rank 1 pays 50, rank 2 pays 40 and rank 3 pays 30. Every
// other rank, 0 and below included, pays 20.
int MoneyManager::CalculateReward(int rank) const {
    static constexpr float kPodiumShares[] = {1, 0.8f, 0.6f};
    constexpr float kOtherShare = 0.4f;
    const float share = rank >= 1 && rank <= std::ssize(kPodiumShares) ? kPodiumShares[rank - 1] : kOtherShare;
    return RoundToInt(share * Helper::SaturatingMultiply(income, raceRewardXincome));
}

void MoneyManager::UpdateButtons() {
    if (MergeUI::instance) MergeUI::instance->UpdateButtons();
}

// Either set of buttons is skipped while its instance is null, so money can change without those
// screens.
void MoneyManager::RefreshBuyButtons() {
    UpdateButtons();
    if (ModButtonsManager::instance) ModButtonsManager::instance->ButtonsUpdate();
}

void MoneyManager::UpdateMoneyLabel() {
    // The fraction is cut off, so a balance of 9.9 is shown as 9 and not as money the player
    // lacks.
    moneyLabelText->SetText("$" + Helper::KFormat(std::trunc(money)));
}

void MoneyManager::UpdateIncomeText() {
    incomeText->SetText(fmt::format("${}", income));
    incomeAnim->Restart("pulse");
}

void MoneyManager::MoneyLabelToBoardPos() {
    UiRect::Of(*moneyLabel).SetAnchoredPosition(CompletePos);
}

// Counts in tenths of the unit with integer division: 12345 / 100 = 123 gives "12.3k", and 999999
// gives "999.9k". Negative amounts leave at the first return, written in full.
std::string MoneyManager::ValueToString(int amount) {
    constexpr int kThousand = 1000, kMillion = 1'000'000;
    if (amount < kThousand) return std::to_string(amount);
    const int tenths = amount / ((amount < kMillion ? kThousand : kMillion) / 10);
    return fmt::format("{}.{}{}", tenths / 10, tenths % 10, amount < kMillion ? 'k' : 'm');
}

}  // namespace vantorq
