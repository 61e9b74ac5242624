/*
 * Runs the hint banners without the rest of the game: the fixture builds the banner scene, and the
 * tests call ObjectiveManager and read back the label texts that the scene then shows. Time moves
 * on through RunSeconds and RunFrames, so delays, lifetimes and layout changes take effect between
 * calls and not during them. The manager is reached through its static instance, so the scene has
 * to be built first.
 */
#include "content/panels/hints/HintPanels.h"
#include "engine/core/EnumNames.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Label.h"
#include "screens/hints/ObjectiveManager.h"
#include "support/EngineTest.h"

namespace vantorq {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class HintBannerTest : public EngineTest {
protected:
    HintBannerTest() { SceneBuilder::Build(AddHintBanners); }

    static ObjectiveManager& Hints() { return *ObjectiveManager::instance; }

    static std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (const Label* label : Scene::FindAll<Label>()) texts.push_back(label->Text());
        return texts;
    }
};

TEST_F(HintBannerTest, BannersNameWhatIsAskedFor) {
    Hints().color_merge = kRed;
    Hints().PrintPurchaseObjective(MergeType::Spoilers, UIZone::Top, 0);
    Hints().PrintMergeObjective(MergeType::Tires, 2, UIZone::Top, 0);
    Hints().PrintCantEquip(UIZone::Car, 2, 1, 2);
    EXPECT_THAT(Shown(), ElementsAre("BUY SPOILERS", "<color=#FF0000>MERGE</color> LEVEL 2 TIRES",
                                     R"(EQUIP LEVEL <color="green">3</color> OR <color="green">HIGHER</color>)"));
}

TEST_F(HintBannerTest, ThePoolGrowsOnDemandAndIsReused) {
    for (int round = 0; round < 2; ++round) {
        for (int count = 0; count < 5; ++count) Hints().PrintCustom(UIZone::Car, "HINT", 1);
        EXPECT_EQ(Shown().size(), 5u);
        RunSeconds(1.5f);
        EXPECT_THAT(Shown(), IsEmpty());
    }
    // The areas outlive their labels: five after two rounds of five means that the second round
    // took the hidden ones again.
    EXPECT_EQ(Scene::FindAll<ObjectiveArea>().size(), 5u);
}

TEST_F(HintBannerTest, HidingABannerCancelsItsDelayedShow) {
    Hints().PrintFeverObjective(UIZone::Bottom, 1);
    Hints().DisableAllObjectives();
    // Two seconds run past the delay of 1, so a show that was still pending would have appeared.
    RunSeconds(2);
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(HintBannerTest, TheNoRoomBannerReplacesItsPredecessorAndStaysItsFullTime) {
    for (int press = 0; press < 3; ++press) {
        Hints().PrintNotEnoughSlot(UIZone::Bottom);
        RunSeconds(0.5f);
    }
    // The presses fall at 0, 0.5 and 1 s, and this step ends at 2.9 s, 1.9 s after the last one.
    // The banner is gone 2.4 s after it, so its time counts from the last press.
    RunSeconds(1.4f);
    EXPECT_THAT(Shown(), ElementsAre("NO ROOM TO PURCHASE"));
    RunSeconds(0.5f);
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(HintBannerTest, ABannerStaysInItsZoneWhenTheScreenChanges) {
    constexpr Vec2 kFirstScreen{540, 960};
    for (const UIZone zone : {UIZone::Top, UIZone::Car, UIZone::Mergeboard, UIZone::Bottom}) {
        Screen::SetSize(kFirstScreen);
        RunFrames();
        const Ref<ObjectiveArea> banner = Hints().PrintCustom(zone, "HINT", 10);
        for (const Vec2& screen : {Vec2{1080, 2520}, Vec2{720, 1280}, kFirstScreen}) {
            Screen::SetSize(screen);
            RunFrames();
            const Vec2 shown(banner->node().Position()), wanted(Hints().GetZone(zone)->transform->Position());
            EXPECT_LT(Distance(shown, wanted), 0.5f) << EnumName(zone) << " at " << screen.x << "x" << screen.y;
        }
        Hints().DisableAllObjectives();
    }
}

}  // namespace
}  // namespace vantorq
