/*
 * Drives the fever tank through taps on the road and measures the fever that follows in game time.
 * Taps raise targetFill, a full tank starts the fever, and its end empties the tank and can lead
 * to the longer boost.
 */
#include "merge/BoardTest.h"
#include "merge/fever/FeverMode.h"

namespace vantorq {
namespace {

class FeverTest : public BoardTest {
protected:
    static FeverMode& Fever() { return *FeverMode::instance; }

    /// Seconds until the fever that is about to begin has ended.
    double TimeFever() {
        // The start must come within two seconds; the generous second limit only stops a fever
        // that never ends.
        EXPECT_TRUE(game->RunUntil([] { return Fever().isInFever; }, 2));
        const double start = game->Seconds();
        EXPECT_TRUE(game->RunUntil([] { return !Fever().isInFever; }, 200));
        return game->Seconds() - start;
    }
};

TEST_F(FeverTest, OnlyTapsOnTheRoadFillTheTank) {
    Begin();
    for (const char* place : {"Cell11", "rim", "bin"}) game->Tap(Where(place));
    game->Click("buy");
    EXPECT_EQ(Fever().targetFill, 0);
    game->Tap(Where("road"));
    EXPECT_FLOAT_EQ(Fever().targetFill, 1 / Fever().tapsToFill);

    // Moving the tires to a cell leaves the car without any, and from then on a tap shows the
    // message instead of filling the tank.
    Drag("CarSlotTires", "Cell33");
    const float filled = Fever().targetFill;
    game->Tap(Where("road"));
    game->Run(0.5f);
    EXPECT_EQ(Fever().targetFill, filled);
    EXPECT_TRUE(Shows("EQUIP WHEELS FIRST"));
}

TEST_F(FeverTest, AFullTankDrainsAndOffersALongerFever) {
    Begin();
    InstantVideos videos;
    for (int tap = 0; tap < Fever().tapsToFill; ++tap) game->Tap(Where("road"));
    EXPECT_NEAR(TimeFever(), Fever().feverDuration, 0.2);

    game->ClickWhenReady("fever-boost");
    EXPECT_NEAR(TimeFever(), ADManager::instance->rv_boost_duration, 0.2);
    game->ClickWhenReady("continue");
    game->Run(0.5f);
    // A plain move between cells proves that the board takes drags again once both fevers are
    // over.
    Put({{"Cell00", {kTires, 1}}});
    Drag("Cell00", "Cell01");
    EXPECT_TRUE(Slot("Cell00").IsAvailable());
}

TEST_F(FeverTest, SenselessTuningStillEnds) {
    Begin();
    // With zero for both values, a single tap must leave the fill at exactly 1, and a fever
    // without length must still finish and empty the tank.
    Fever().tapsToFill = 0;
    Fever().feverDuration = 0;
    game->Tap(Where("road"));
    EXPECT_EQ(Fever().targetFill, 1);
    game->Run(2);
    EXPECT_FALSE(Fever().isInFever);
    EXPECT_EQ(Fever().targetFill, 0);
}

}  // namespace

}  // namespace vantorq
