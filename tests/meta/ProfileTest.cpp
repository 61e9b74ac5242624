/*
 * Walks through the page where a new player picks a name and a flag, and checks how a country is
 * found for that player. The profile tests play a first run up to buying a car, open the page and
 * then use it by click and key, reading the result from the preferences. One test compares screens
 * after a resize with screens opened at the final size. The country tests run a bare component
 * against a local server instead of the whole game.
 */
#include <filesystem>

#include <fmt/format.h>

#include "engine/ui/CanvasGroup.h"
#include "frame/store/PreferenceManager.h"
#include "frame/store/PreferenceStore.h"
#include "meta/profile/CustomizationCanvas.h"
#include "meta/profile/GeoPluginManager.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace vantorq {
namespace {

class Profile : public GameTest {
protected:
    // The work is in a method of its own because the resize test has to begin a first run again
    // with other screen sizes.
    void SetUp() override { OpenOnAFirstRun(); }

    void OpenOnAFirstRun() {
        Launch();
        // A first run leads through these buttons in this order; each click waits until its button
        // is ready.
        for (const char* button : {"car-slot-0", "buy-car", "continue"}) game->ClickWhenReady(button);
        game->Run(1);
        CustomizationCanvas::Instance->ActiveOP();
        game->Run(0.5f);
    }
};

// The name is not touched here. A name that was typed and then deleted is treated otherwise: it
// blocks the button, as a later test shows.
TEST_F(Profile, AnEmptyNameBecomesTheDefaultOne) {
    game->Click("continue");
    game->Run(0.5f);
    EXPECT_EQ(PreferenceManager::GetPlayerName(), "Player#46259");
    EXPECT_FALSE(Shows("YOUR NAME"));
}

// A name that comes from elsewhere than typing is stored as typing would leave it.
TEST_F(Profile, ADefaultNameLongerThanTypingAllowsIsStoredCut) {
    CustomizationCanvas::Instance->defaultName = "Player#46259-Night";
    game->Click("continue");
    game->Run(0.5f);
    // The default has 18 characters and 14 of them are kept. The store is read directly, so the
    // cut is seen in what was saved and not merely in what a getter returns.
    EXPECT_EQ(PreferenceStore::Current().FindString("PlayerName"), "Player#46259-N");
}

TEST_F(Profile, KeepsTheTypedNameAsPlainTextAndTheChosenFlag) {
    game->Click("name");
    // Typing one letter and deleting it leaves the field edited but empty.
    game->Type("x");
    game->Key("Backspace");
    EXPECT_FALSE(CanPress("continue"));
    // The text looks like markup and ends in a letter of two bytes in UTF-8; it must be shown and
    // stored unchanged. Its 11 characters are within the limit of 14.
    game->Type("<size=9>Zoë");
    EXPECT_TRUE(Shows("<size=9>Zoë"));

    game->Click("flag");
    game->Run(0.5f);
    game->Click("flag-7");
    game->Click("continue");
    game->Run(0.5f);
    EXPECT_EQ(PreferenceManager::GetPlayerName(), "<size=9>Zoë");
    EXPECT_EQ(PreferenceManager::GetPlayerFlagIndex(), 7);
    EXPECT_FALSE(Shows("YOUR FLAG"));
}

TEST_F(Profile, TheNamePageMakesRoomForTheKeyboardUntilReturn) {
    const CustomizationCanvas& profile = *CustomizationCanvas::Instance;
    game->Click("name");
    game->Run(0.3f);
    // The panel is compared with the marker node for its raised place, so the test holds for
    // whatever height the scene gives it.
    EXPECT_FLOAT_EQ(profile.NamePanel->node().Position().y, profile.position_up->Position().y);
    game->Key("Return");
    game->Run(0.3f);
    EXPECT_FLOAT_EQ(profile.NamePanel->node().Position().y, profile.position_default->Position().y);
}

TEST_F(Profile, AResizeWhileThePageMovesLeavesItAsOnAScreenOfThatSize) {
    // A keyboard that comes or goes often resizes the screen just as the page starts to move.
    const auto openAt = [&](Vec2 opened, Vec2 shown, bool comingDown) {
        // The running game has to be gone before its folder is emptied and the options for the
        // next one are set.
        game.reset();
        // Without saved files the next launch is a first run again, which is what OpenOnAFirstRun
        // needs to find its buttons.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove_all(entry);
        options.width = static_cast<int>(opened.x);
        options.height = static_cast<int>(opened.y);
        OpenOnAFirstRun();
        game->Click("name");
        if (comingDown) {
            // The page must have arrived at the top before it is sent down, or the two movements
            // would mix.
            game->Run(0.5f);
            game->Key("Return");
        }
        // This short run leaves the page in the middle of its movement, where the resize has to
        // catch it.
        game->Run(0.05f);
        // The unresized run takes a single frame in place of the resize.
        opened == shown ? game->Frame() : game->Resize(static_cast<int>(shown.x), static_cast<int>(shown.y));
        game->Run(1);
        return game->See();
    };

    const std::pair<Vec2, Vec2> resizes[] = {
        {{1080, 2520}, {720, 1280}}, {{540, 960}, {1080, 1920}}, {{1080, 1920}, {1080, 2520}}};
    // Both directions with three pairs of sizes make six comparisons, each of which launches the
    // game twice.
    for (const bool comingDown : {false, true}) {
        for (const auto& [from, to] : resizes) {
            SCOPED_TRACE(fmt::format("{}, {}x{} to {}x{}", comingDown ? "down" : "up", from.x, from.y, to.x, to.y));
            const View fresh = openAt(to, to, comingDown);
            const View resized = openAt(from, to, comingDown);
            // Makes sure that the name page is up, as two equal pictures of some other page would
            // also pass.
            ASSERT_TRUE(fresh.CanPress("name"));
            ExpectLooksAlike(resized, fresh);
        }
    }
}

using Geolocation = EngineTest;

TEST_F(Geolocation, StoresTheServicesCountryOrElseTheDefault) {
    // Only a successful answer with a country in it is used. A null, a missing member and a body
    // that is not JSON all give the default, and so does a status of 500 although its body names a
    // country.
    const struct {
        int status;
        const char* body;
        const char* country;
    } cases[] = {{200, R"({"geoplugin_city": "Oslo", "geoplugin_countryCode": "NO"})", "NO"},
                 {200, R"({"geoplugin_countryCode": null})", "US"},
                 {200, "{}", "US"},
                 {200, "<html>", "US"},
                 {500, R"({"geoplugin_countryCode": "NO"})", "US"}};
    for (const auto& [status, body, country] : cases) {
        LoopbackServer server(status, body);
        // The code left by the previous case is replaced first, or the wait below would end on it
        // at once.
        PreferenceManager::SetPlayerCountryCode("");
        Node& node = Node::Create("Geolocation");
        // The address is set before the node is switched on, so that the component starts out with
        // the test server.
        node.Add<GeoPluginManager>().host = server.Address();
        node.SetActive(true);

        // The answer comes over a real socket, so the limit is 20 seconds of real time and not of
        // game time; frames are run meanwhile to let the component go on.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (PreferenceManager::GetPlayerCountryCode().empty() && std::chrono::steady_clock::now() < deadline)
            RunFrames();
        EXPECT_EQ(PreferenceManager::GetPlayerCountryCode(), country) << body;
        EXPECT_THAT(server.Request(), testing::StartsWith("GET /json.gp HTTP"));
    }
}

}  // namespace

}  // namespace vantorq
