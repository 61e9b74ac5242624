/*
 * Tries three widgets on a running merge screen: a plain spinner, a nitro panel that pauses the
 * game, and the clock of the part offers. Place puts a widget on a new node, and each test then
 * fills in the fields that it needs and drives the widget by its own methods.
 */
#include "frame/store/PreferenceManager.h"
#include "meta/MetaTest.h"
#include "meta/offers/ModAdManager.h"
#include "meta/offers/NosADPanel.h"
#include "meta/wheel/SpinWheel.h"

namespace vantorq {
namespace {

/// Pieces that a scene may use, each added to the merge screen by the test.
class Widgets : public MetaTest {
protected:
    void SetUp() override { LaunchAt(kQuietLevel); }

    // The component is added before the node is switched on. The reference stays usable as long as
    // the scene keeps the node.
    template <class T>
    static T& Place() {
        Node& node = Node::Create("Widget");
        T& widget = node.Add<T>();
        node.SetActive(true);
        return widget;
    }
};

TEST_F(Widgets, ThePlainSpinnerStopsExactlyOnOneOfItsValues) {
    SpinWheel& spinner = Place<SpinWheel>();
    spinner.prize = {10, 20, 30, 40};
    spinner.animationCurves = {Curve::Straight({{0, 0}, {1, 1}})};
    // Four values lie 90 degrees apart. The remainder gives the distance to the nearest one, so
    // 100 degrees yield 10 and 350 yield 10 as well.
    const auto offValue = [&] { return std::abs(std::remainder(spinner.node().LocalEuler().z, 90.f)); };
    spinner.Spin();
    game->Run(0.5f);
    // Shows that the wheel is really turning, since one that never moved would pass the last
    // check.
    EXPECT_GT(offValue(), 1);
    game->Run(20);
    EXPECT_LT(offValue(), 0.01f);
}

TEST_F(Widgets, TheNitroPanelHoldsTheGameStillUntilItCloses) {
    NosADPanel& panel = Place<NosADPanel>();
    panel.parentObj = panel.node().AddChild("Content");
    panel.SetActive(true);
    EXPECT_EQ(Time::Scale(), 0);
    panel.SetActive(false);
    // Closing takes a moment, so time and the node are checked after a short run.
    game->Run(0.3f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(panel.node().IsActive());
}

TEST_F(Widgets, ThePartOffersClockRestartsOnlyAfterTheOfferCameUp) {
    ModAdManager& clock = Place<ModAdManager>();
    game->Run(0.1f);
    const auto started = PreferenceManager::GetDateTime();
    game->ShiftClock(kHour);
    // No offer has come up yet, so the date stays although an hour has passed.
    clock.Repeat();
    EXPECT_EQ(PreferenceManager::GetDateTime(), started);
    clock.ADTrigger();
    clock.Repeat();
    // The clock was moved by an hour; the bound of 59 minutes leaves some room.
    EXPECT_GT(PreferenceManager::GetDateTime(), started + std::chrono::minutes(59));
}

}  // namespace

}  // namespace vantorq
