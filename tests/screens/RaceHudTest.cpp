/*
 * Checks the race displays one at a time, without a race behind them: a widget is put on a bare
 * canvas and fed values by direct calls, and its texts, colours or positions are read back. Build
 * keeps the order that matters: it adds the widget, activates the canvas and then disables the
 * widget, so that its own updates do not overwrite what a test sets. Tests that add their widget
 * themselves wire its references by hand.
 */
#include "content/kit/Kit.h"
#include "content/panels/hud/RaceHud.h"
#include "content/panels/start/StartPanels.h"
#include "screens/hud/DriftCanvas.h"
#include "screens/hud/RaceProgressBar.h"
#include "screens/hud/ScoreText.h"
#include "screens/hud/SpeedIndicators.h"
#include "screens/hud/Speedometer.h"
#include "screens/popups/ScrollSnap.h"
#include "screens/start/OtherPlayersPanel.h"
#include "support/EngineTest.h"

namespace vantorq {
namespace {

class RaceHudTest : public EngineTest {
protected:
    /// A widget that stays as it is told, since there is no car for it to follow.
    template <class Widget>
    Widget& Build(void (*add)(Node&)) {
        add(canvas);
        canvas.SetActive(true);
        auto& widget = *canvas.GetInChildren<Widget>(Search::IncludeInactive);
        widget.SetEnabled(false);
        return widget;
    }

    Node& canvas = kit::MakeCanvas("HUD", 0);
};

TEST_F(RaceHudTest, ProgressMarkersStayOnTheBar) {
    auto& bar = Build<RaceProgressBar>(AddRaceProgressBar);
    // Progress is held to 0..1 and scaled by the bar's length of 1060: -0.2 lands at 0, 0.5 at 530
    // and 1.3 at 1060.
    for (const auto& [progress, x] : {std::pair{-0.2, 0.f}, {0.5, 530.f}, {1.3, 1060.f}}) {
        bar.SetPlayerProgress(progress);
        bar.SetProgress(2, progress);
        EXPECT_NEAR(bar.playerPos->AnchoredPosition().x, x, 0.01f);
        EXPECT_NEAR(bar.aiPos[2]->AnchoredPosition().x, x, 0.01f);
    }
}

TEST_F(RaceHudTest, TheSpeedometerRoundsItsLitBarsHalfToEven) {
    auto& meter = Build<Speedometer>(AddSpeedometer);
    // With ten bars and a top speed of 100, a bar stands for 10: 75 gives 7.5 and rounds to 8, 25
    // gives 2.5 and rounds to 2, and 400 stops at 10.
    meter.speedBars.resize(10);
    meter.maxSpeed = 100;
    // Read before the first FillBars, while no bar has been lit.
    const Color unlit = meter.speedBars[0]->color;
    for (const auto& [speed, lit] : {std::pair{75.f, 8}, {25.f, 2}, {400.f, 10}, {0.f, 0}}) {
        meter.FillBars(speed);
        EXPECT_EQ(std::ranges::count_if(meter.speedBars, [&](const Image* bar) { return bar->color != unlit; }), lit);
    }
}

TEST_F(RaceHudTest, TheGearFollowsTheUnroundedSpeed) {
    auto& indicators = canvas.Add<SpeedIndicators>();
    indicators.speedText = kit::AddLabel(canvas, {}, "");
    indicators.gearText = kit::AddLabel(canvas, {}, "");
    // 29.6 is displayed as 30 yet stays in gear 1, because the gear is taken from the speed before
    // rounding.
    indicators.ShowSpeed(29.6f);
    EXPECT_EQ(indicators.speedText->Text() + " " + indicators.gearText->Text(), "30 1");
    indicators.ShowSpeed(30);
    EXPECT_EQ(indicators.gearText->Text(), "2");
}

TEST_F(RaceHudTest, TheMetreSignTrailsTheScore) {
    auto& score = kit::AddLabel(canvas, kit::Center(0, 0, 600, 100), "").node().Add<ScoreText>();
    score.meterSign = kit::AddGroup(canvas, "Sign");
    canvas.SetActive(true);
    score.UpdateScore(7);
    const float afterOneDigit = score.meterSign->Position().x;
    score.UpdateScore(7000);
    EXPECT_GT(score.meterSign->Position().x, afterOneDigit);
}

TEST_F(RaceHudTest, ADriftComboIsPraisedOnlyWhenItRises) {
    auto& hud = Build<DriftCanvas>(AddDriftCanvas);
    // A tier is compared with the one just before it, not with the best so far: after 3 the fall
    // to 1 is silent, and the rise from 1 to 2 is praised again.
    for (const auto& [tier, praise] : {std::pair{1, "GOOD!"}, {3, "AMAZING!!!"}, {1, ""}, {2, "PERFECT!!"}}) {
        hud.comboFeedback.textScript->SetText("");
        hud.UpdateComboText(tier);
        EXPECT_EQ(hud.comboAnim.textScript->Text(), "x" + std::to_string(tier + 1));
        EXPECT_EQ(hud.comboFeedback.textScript->Text(), praise);
    }
}

TEST_F(RaceHudTest, CloseCallsLastASecondUnlessAWarningClearsThem) {
    auto& hud = Build<DriftCanvas>(AddDriftCanvas);
    hud.node().SetActive(true);
    const auto shown = [&] { return std::ranges::count_if(hud.closeCallAnims, &TextAnimation::IsShown); };
    for (int call = 0; call < 5; ++call) hud.PlayCloseCall("CLOSE +100");
    EXPECT_EQ(shown(), std::ssize(hud.closeCallAnims));
    RunSeconds(1.1f);
    EXPECT_EQ(shown(), 0);
    hud.PlayCloseCall("CLOSE +100");
    hud.WarningText("-100");
    EXPECT_EQ(shown(), 0);
}

TEST_F(RaceHudTest, NoAvatarIsDealtTwice) {
    auto& panel = Build<OtherPlayersPanel>(AddOtherPlayersPanel);
    panel.otherPlayerIcons = {Sprite("a"), Sprite("b"), Sprite("c")};
    // Braces evaluate the draws from left to right, so the last entry is the last draw.
    const std::vector dealt{panel.GetRandomIcon().Name(), panel.GetRandomIcon().Name(), panel.GetRandomIcon().Name()};
    EXPECT_THAT(dealt, ::testing::UnorderedElementsAre("a", "b", "c"));
    EXPECT_EQ(dealt.back(), "c");
}

TEST_F(RaceHudTest, AScrollSnapBringsItsTargetIntoView) {
    ScrollView& view = kit::AddScrollList(canvas, kit::Center(0, 0, 400, 400), 0);
    for (int row = 0; row < 20; ++row) kit::AddGroup(*view.content, "Row", kit::Sized(400, 100));
    auto& snap = canvas.Add<ScrollSnap>();
    snap.scrollRect = view;
    snap.contentPanel = view.content;
    // The offset is half of the 400 high view and brings row 10, which has ten rows of 100 above
    // it, level with the view's own position.
    snap.y = -200;
    canvas.SetActive(true);
    Node& target = view.content->node().Child(10);
    snap.ActiveOP(target);
    RunSeconds(2);
    EXPECT_NEAR(target.Position().y, view.node().Position().y, 1);
}

}  // namespace
}  // namespace vantorq
