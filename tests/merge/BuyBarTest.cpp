/*
 * Plays the buy bar of the merge screen and checks what a purchase, a bonus part, a money offer or
 * a newly unlocked kind costs and yields. Tests start from the board fixture's prepared player or
 * from a store of their own, click the named buttons, then compare the board, the wallet and the
 * saved prices. Where a video is involved, InstantVideos answers within the request, so the reward
 * can be checked right after the click.
 */
#include "engine/ui/Label.h"
#include "merge/BoardTest.h"
#include "merge/hud/MergeUI.h"
#include "merge/hud/ModButtonsManager.h"
#include "merge/hud/ModPurchaseButton.h"
#include "merge/hud/UnlockModManager.h"

namespace vantorq {
namespace {

using BuyBarTest = BoardTest;

// Reaches an exact amount by booking the difference, which is negative when the wallet holds more.
// Earning is switched off first and stays off, so that income does not blur later comparisons.
void SetMoney(float money) {
    MoneyManager& wallet = *MoneyManager::instance;
    wallet.allowEarning = false;
    wallet.FinalizeEarn(money - wallet.money);
}

TEST(PriceText, CutsToOneDecimal) {
    const std::pair<int, const char*> prices[]{
        {999, "$999"}, {1000, "$1.0K"}, {999'999, "$999.9K"}, {1'000'000, "$1.0M"}};
    for (const auto& [price, text] : prices) EXPECT_EQ(MergeUI::PriceText(price), text);
}

TEST_F(BuyBarTest, APurchaseNeedsMoreThanThePriceAndAFreeCell) {
    Begin();
    const auto price = static_cast<float>(PreferenceManager::GetInflation(kTires));
    // Exactly the price is not enough. One more unit opens the button, and that unit is what
    // remains after the purchase.
    SetMoney(price);
    EXPECT_FALSE(CanPress("buy"));
    SetMoney(price + 1);
    game->Click("buy");
    // Indexing the map yields an empty part of kind None when the cell holds nothing, so a missing
    // purchase fails the comparison instead of crashing.
    EXPECT_EQ(Parts()["Cell00"], (Part{kTires, 1}));
    EXPECT_EQ(MoneyManager::instance->money, 1);

    SetMoney(50'000);
    while (MergeBoard::instance->GetAvailableSlot()) game->Click("buy");
    // The board is full by now, so this further click must leave the wallet alone.
    const float left = MoneyManager::instance->money;
    game->Click("buy");
    EXPECT_EQ(MoneyManager::instance->money, left);
}

TEST_F(BuyBarTest, TheBuyLevelPlateShowsThePriceOfTheKindLastChosen) {
    Begin(R"(, "InflationEngine": 1500, "InflationTires": 40)");
    const Label& price = *MergeUI::instance->cost_mod;
    EXPECT_TRUE(Shows("BUY LV"));
    EXPECT_EQ(price.Text(), "$40");
    game->Click("buy-engine");
    // The price is read again after the click instead of expecting $1.5K, since buying may have
    // changed it.
    EXPECT_EQ(price.Text(), MergeUI::PriceText(PreferenceManager::GetInflation(kEngine)));
    EXPECT_THAT(price.Text(), testing::EndsWith("K"));

    MergeBoard::instance->UpgradeModButton();
    EXPECT_EQ(MergeUI::instance->modLevelText->Text(), "2");
}

TEST_F(BuyBarTest, TheMoneyOfferPaysWhatItShows) {
    Begin(R"(, "Income": 1)");
    InstantVideos videos;
    ADManager::instance->rv_customSoft_appearBelowIncome = 0;
    SetMoney(0);
    ASSERT_TRUE(game->RunUntil([this] { return CanPress("buy-money"); }, 30));
    // Read before the click. The wallet was set to 0, so whatever it holds afterwards is the
    // payout to compare with this text.
    const std::string shown = ModButtonsManager::instance->GetButton(kTires)->incomeText->Text();
    game->Click("buy-money");
    EXPECT_EQ(shown, "$" + std::to_string(ToInt(MoneyManager::instance->money)));
}

TEST_F(BuyBarTest, TheBonusPartGoesToTheDearestKindAndIsWhatItShows) {
    Begin(R"(, "InflationEngine": 900, "PlayerEngine": 25)");
    InstantVideos videos;
    ModButtonsManager::instance->ADTrigger();
    // A player level of 25 is offered 24, while a level of 8 is offered 10 in a later test, so the
    // bonus does not simply lie above the player's level.
    EXPECT_EQ(ModButtonsManager::instance->GetButton(kEngine)->modBonusLevelText->Text(), "24");
    EXPECT_TRUE(CanPress("buy-engine")) << "a player who skips the video can still buy";
    game->Click("buy-engine-bonus");
    EXPECT_EQ(Parts()["Cell00"], (Part{kEngine, 24}));
    // Unlike a purchase with money, the bonus must leave the price of its kind as it was.
    EXPECT_EQ(PreferenceManager::GetInflation(kEngine), 900);
}

TEST_F(BuyBarTest, APartThatCannotBeMadeIsNotPaidFor) {
    // Engines are sold at level 5.
    Begin(R"(, "InflationEngine": 900, "PlayerEngine": 8)");
    // Has to come after Begin(), because the templates belong to the pooler of the launched game.
    RemoveTemplate(kEngine, 5);
    const float money = MoneyManager::instance->money;

    game->Click("buy-engine");
    // The whole board is compared: only the tires on the car are there, so an engine in any slot
    // would fail.
    EXPECT_EQ(Parts(), (Contents{{"CarSlotTires", {kTires, 1}}}));
    EXPECT_EQ(MoneyManager::instance->money, money);
    EXPECT_EQ(PreferenceManager::GetInflation(kEngine), 900);
}

TEST_F(BuyBarTest, ABonusPartThatCannotBeMadeCostsNoVideo) {
    // Engines, the dearest kind, are offered at level 10.
    Begin(R"(, "InflationEngine": 900, "PlayerEngine": 8)");
    InstantVideos videos;
    RemoveTemplate(kEngine, 10);
    ModButtonsManager::instance->ADTrigger();
    EXPECT_FALSE(PreferenceManager::GetBonusModActive(kEngine)) << "a kind that can be given is offered instead";
    EXPECT_TRUE(PreferenceManager::GetMainBonusModActive());

    // An offer saved by a game that could make the part.
    ModPurchaseButton& engines = *ModButtonsManager::instance->GetButton(kEngine);
    PreferenceManager::SetBonusModActive(kEngine, true);
    // The saved flag alone does not put the offer on the button, so the overlay is raised by hand.
    engines.AdTrigger(ModPurchaseButton::Overlay::BonusMod);
    game->Click("buy-engine-bonus");
    // No video was shown, so the part is checked before the player is asked to watch.
    EXPECT_EQ(videos.shown, 0);
    EXPECT_TRUE(Shows("BONUS PART NOT AVAILABLE"));
    EXPECT_FALSE(PreferenceManager::GetBonusModActive(kEngine));
    EXPECT_FALSE(CanPress("buy-engine-bonus"));
    EXPECT_EQ(Parts(), (Contents{{"CarSlotTires", {kTires, 1}}}));
    EXPECT_TRUE(CanPress("buy-engine"));
}

TEST_F(BuyBarTest, ANewKindTakesOverThePriceAndWaitsForItsVideo) {
    Launch(R"({"fakeLevel": 8, "Money": 9000.0, "Exhaust_unlock": 1, "Engine_unlock": 1, "InflationEngine": 77})");
    EXPECT_FALSE(CanPress("buy-spoiler"));
    UnlockModManager::SetUnlock(RewardType::Mod_Spoiler);
    // The engine's 77 is the only price in the store, and the new kind takes it over.
    EXPECT_EQ(PreferenceManager::GetInflation(kSpoilers), 77);

    // After a restart the unlock has to come from the store. The kind is then still not for sale
    // until its video has been watched.
    Restart();
    InstantVideos videos;
    EXPECT_FALSE(CanPress("buy-spoiler"));
    game->Click("buy-spoiler-unlock");
    EXPECT_TRUE(CanPress("buy-spoiler"));
}

TEST_F(BuyBarTest, WithoutVideosANewKindIsOnSaleAtOnceAndStaysSo) {
    options.launch.noAds = true;
    Launch(R"({"fakeLevel": 8, "Money": 9000.0, "Exhaust_unlock": 1, "Exhaust_ad": 1})");
    EXPECT_TRUE(CanPress("buy-exhaust"));

    // With ads back on, the exhaust stays on sale only if the first launch saved that it needs no
    // video.
    options.launch.noAds = false;
    Restart();
    EXPECT_TRUE(CanPress("buy-exhaust"));
}

TEST_F(BuyBarTest, AButtonClosesAtTheTopLevelAndOpensAgainAboveIt) {
    Begin();
    // Level 24 has to come first: it closes the button, so that 25 must open it again.
    for (int level : {24, 25}) {
        Put({{"Cell33", {kTires, level}}});
        Drag("Cell33", "road");
        game->Run(2);
        EXPECT_EQ(Shows("MAX"), level == 24);
        EXPECT_EQ(CanPress("buy"), level == 25);
    }
}

}  // namespace

}  // namespace vantorq
