/*
 * Checks how presses, drags and typing reach the interface, and that UiSurvey lists the same
 * controls a finger can really use. Tests build controls on a canvas, act through the simulated
 * pointer or keyboard, and read the click counter, the values heard or the places of pieces.
 * Pointer positions are in pixels with y growing upwards, while pieces are sized in canvas units,
 * two to the pixel at the screen width used here. The largest test plays the same handling of a
 * list with and without a change of screen size and compares where the list comes to rest.
 */
#include <functional>
#include <limits>
#include <ranges>

#include "UiTest.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiSurvey.h"

namespace vantorq {
namespace {

using namespace kit;
using testing::ElementsAre;

class PointerTest : public UiTest {
protected:
    // Without a place of its own the button sits in the middle of its parent. It covers 200 by 100
    // pixels on a screen 540 wide, so on a full canvas a tap at (270, 480) lands on it.
    Button& AddCounted(Parent parent) {
        Button& button = AddButton(parent, "go", Sized(400, 200), palette::kGreen, "GO");
        button.onClick.Add(button, [this] { ++clicks; });
        return button;
    }

    int clicks = 0;
};

TEST_F(PointerTest, APressReachesAButtonExactlyWhenTheSurveySaysSo) {
    struct Case {
        const char* name;
        bool reached;
        std::function<void(Node& canvas, Button&)> arrange;
    };
    // What a player sees does not decide this: a faded button still works and a picture over it
    // lets the press through, while a dim blocks even when it is fully clear.
    const Case cases[] = {
        {"plain", true, [](Node&, Button&) {}},
        {"faded out", true, [](Node& canvas, Button&) { canvas.Get<CanvasGroup>()->alpha = 0; }},
        {"under a picture", true, [](Node& canvas, Button&) { AddBox(canvas, Fill(), kWhite); }},
        {"above a lower dim", true, [](Node& canvas, Button&) { AddDim(AddCanvas(canvas, "Low", -1)); }},
        {"under a clear dim", false, [](Node& canvas, Button&) { AddDim(canvas, kClear); }},
        {"not interactable", false, [](Node&, Button& button) { button.interactable = false; }},
        {"group off", false, [](Node& canvas, Button&) { canvas.Get<CanvasGroup>()->interactable = false; }},
        {"group open", false, [](Node& canvas, Button&) { canvas.Get<CanvasGroup>()->blocksPointer = false; }},
        {"canvas off", false, [](Node& canvas, Button&) { canvas.Get<Canvas>()->SetEnabled(false); }},
        {"scale 0", false, [](Node&, Button& button) { button.node().SetScale(0); }},
        {"screen taken", false,
         [](Node& canvas, Button&) { AddCanvas(canvas, "Top", 9).Get<Canvas>()->exclusive = true; }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Node& canvas = AddOverlay(0);
        // The button is made before the arrangement runs, so a picture or dim added to the canvas
        // comes after it and lies on top.
        test.arrange(canvas, AddCounted(canvas));
        clicks = 0;
        Tap({270, 480});
        // The bool counts as 0 or 1, so a press that reaches the button must click it exactly
        // once, and the survey must list one enabled control or none.
        EXPECT_EQ(clicks, test.reached);
        EXPECT_EQ(std::ranges::count(UiSurvey::Take().controls, true, &UiSurvey::Control::enabled), test.reached);
        // Takes the button and whatever the case added with it, so that nothing is left in the way
        // of the next case.
        canvas.DestroyNow();
    }
}

TEST_F(PointerTest, CanvasesInTheWorldArePressedWhereTheirCameraShowsThem) {
    Camera& camera = Spawn("Camera", {3, 4, -10}).Add<Camera>();
    camera.node().LookAt({});
    Button& floating = AddCounted(AddWorldCanvas(Spawn("Car", {1, -2, 5}), "Tag", kUp, {400, 200}, 2));
    Canvas& plane = *root->Get<Canvas>();
    plane.mode = Canvas::Mode::Camera;
    plane.camera = camera;
    Button& fixed = AddCounted(AddGroup(*root, "Corner", TopLeft(0, 0, 400, 200)));
    RunFrames();

    const Vec2 fixedPoint = camera.WorldToScreen(fixed.node().Position());
    // The group's middle is (200, 100) units from the top left corner, or 100 and 50 pixels, which
    // gives (100, 960 - 50). A canvas shown by a camera thus lays its pieces out on the same
    // pixels as a plain one.
    EXPECT_LT(Distance(fixedPoint, Vec2{100, 910}), 0.1f);
    Tap(fixedPoint);
    Tap(camera.WorldToScreen(floating.node().Position()));
    EXPECT_EQ(clicks, 2);
    camera.SetEnabled(false);
    // Both canvases are seen through this camera, so without it neither button can be pressed.
    EXPECT_TRUE(UiSurvey::Take().controls.empty());
}

TEST_F(PointerTest, SlidingOffAButtonCancelsTheClick) {
    Button& button = AddCounted(*root);
    Drag(PixelOf(button), {10, 10});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(PointerTest, APressThatRemovesItsButtonStillCountsAsOverTheUi) {
    Button& button = AddCounted(*root);
    // The button dies while its own press is being handed out, so event handling may not touch it
    // afterwards. The press still belongs to the interface until the finger is lifted.
    button.onPress.Add(*root, [&button] { button.node().DestroyNow(); });
    Input::Press(PixelOf(button));
    RunFrames();
    EXPECT_TRUE(UiEvents::IsPointerOverUi());
    Input::Release();
    RunFrames();
    EXPECT_FALSE(UiEvents::IsPointerOverUi());
}

TEST_F(PointerTest, AListScrollsInsteadOfClickingAndStopsAtItsEndEvenWhilePaused) {
    ScrollView& list = AddScrollList(*root, Sized(500, 600), 0);
    for (int i = 0; i < 5; ++i) AddCounted(*list.content);
    Time::SetScale(0);
    RunFrames();
    // Rows are 200 high and the list 600, so only the first three of the five show.
    EXPECT_EQ(UiSurvey::Take().controls.size(), 3u);

    Drag({270, 400}, {270, 900});
    RunSeconds(2);
    EXPECT_EQ(clicks, 0);
    // Five rows make 1000 against a list of 600, which leaves 400 to scroll. The drag of 500
    // pixels is worth 1000 units, and the list still comes to rest at its end.
    EXPECT_NEAR(list.content->AnchoredPosition().y, 400, 0.01f);
    // The list covers 330 to 630 in height. Scrolled to its end, the second row lies from 630 to
    // 730, just above the mask, and the fourth lies under the tap at 480.
    Tap({270, 700});
    EXPECT_EQ(clicks, 0) << "that row is outside the mask";
    Tap({270, 480});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AListShowsWhatItDidAfterTheScreenChangesSize) {
    // Twelve rows, opened centred on one. The finger may handle the list, and at some moment of that the screen changes
    // size; once all is still the list must show what the same handling shows on a list opened at the last size.
    struct Opened {
        // What a handling needs to act on a list and measure it. The references and pointers hold
        // only until play destroys the list.
        ScrollView& list;
        std::vector<Node*> rows;
        Vec2 grip;
    };
    using Resize = std::function<void()>;
    using Handling = std::function<void(const Opened&, const Resize&)>;
    const auto screenRect = [](kit::Parent piece) { return UiRect::Of(*piece).ScreenRect(); };
    // Positive while the content is pulled down from its top or up from its foot.
    const auto pastTop = [&](const Opened& it) {
        return screenRect(it.list).max.y - screenRect(*it.rows.front()).max.y;
    };
    const auto pastFoot = [&](const Opened& it) {
        return screenRect(*it.rows.back()).min.y - screenRect(it.list).min.y;
    };
    const auto toTheFoot = [&](const Opened& it) {
        // Three drags of 600 pixels add up to the whole content, twelve rows of 150, so the foot
        // is reached from any starting place. The wait then lets the spring and any glide come to
        // rest.
        for (int i = 0; i < 3; ++i) Drag(it.grip - Vec2(0, 300), it.grip + Vec2(0, 300));
        RunSeconds(3);
        EXPECT_NEAR(pastFoot(it), 0, 0.5f) << "the drags should bring the list to its foot";
    };
    // These are movements of the finger, and the content goes with it: down from the top or up
    // from the foot pulls it past its end.
    const Vec2 down{0, -200}, up{0, 200};

    const Handling untouched = [](const Opened&, const Resize& resize) { resize(); };
    const Handling atTheFoot = [&](const Opened& it, const Resize& resize) {
        toTheFoot(it);
        resize();
    };
    const Handling nudged = [&](const Opened& it, const Resize& resize) {
        const float before = pastTop(it);
        Drag(it.grip, it.grip + Vec2(0, 40));
        RunSeconds(3);
        // Without this check a drag that did nothing would make the case the same as the untouched
        // one.
        EXPECT_GT(std::abs(pastTop(it) - before), 10) << "the drag should move the list";
        resize();
    };
    const Handling heldPastTheTop = [&](const Opened& it, const Resize& resize) {
        // The finger stays down through the change of size and for five frames after it, so the
        // list has to sort out its new size while still being held.
        Hold(it.grip, it.grip + down);
        EXPECT_GT(pastTop(it), 10);
        resize();
        RunFrames(5);
        LetGo();
    };
    const Handling heldPastTheFoot = [&](const Opened& it, const Resize& resize) {
        toTheFoot(it);
        Hold(it.grip, it.grip + up);
        EXPECT_GT(pastFoot(it), 10);
        resize();
        RunFrames(5);
        LetGo();
    };
    const Handling springingBackToTheTop = [&](const Opened& it, const Resize& resize) {
        Hold(it.grip, it.grip + down);
        LetGo();
        RunSeconds(0.1f);
        // After a tenth of a second the list must still be past its end, or the change would meet
        // a list already at rest.
        EXPECT_GT(pastTop(it), 10);
        resize();
    };
    const Handling springingBackToTheFoot = [&](const Opened& it, const Resize& resize) {
        toTheFoot(it);
        Hold(it.grip, it.grip + up);
        LetGo();
        RunSeconds(0.1f);
        EXPECT_GT(pastFoot(it), 10);
        resize();
    };
    const Handling flungPastTheFoot = [&](const Opened& it, const Resize& resize) {
        Drag(it.grip, it.grip + Vec2(0, 250));
        // As far past the foot as it goes, when only the spring moves it.
        for (float last = -std::numeric_limits<float>::infinity(); pastFoot(it) > last; RunFrames())
            last = pastFoot(it);
        EXPECT_GT(pastFoot(it), 10) << "the fling should carry the list past its foot";
        resize();
    };
    const Handling gliding = [&](const Opened& it, const Resize& resize) {
        Drag(it.grip, it.grip + Vec2(0, 60));
        // Five frames after the release the list is still in its glide, and the change of size has
        // to fall into that movement.
        RunFrames(5);
        resize();
    };

    // The width is the same in all three, so a canvas unit keeps its size in pixels and results
    // from different screens can be compared directly.
    const Vec2 shorter{540, 960}, between{540, 1100}, longer{540, 1260};
    const struct {
        const char* name;
        int centredRow;
        const Handling& handling;
        std::vector<Vec2> screens;
    } cases[] = {
        {"centred, made longer", 6, untouched, {shorter, longer}},
        {"centred, made shorter", 6, untouched, {longer, shorter}},
        {"centred, twice", 6, untouched, {shorter, longer, between}},
        // Near an end: on the longer screen the row rests off the middle, as near as the end lets it come.
        {"centred near the top, made shorter", 3, untouched, {longer, shorter}},
        {"centred near the foot, made shorter", 8, untouched, {longer, shorter}},
        {"centred near the top, made longer and back", 3, untouched, {shorter, longer, shorter}},
        {"at the foot, made longer", 6, atTheFoot, {shorter, longer}},
        {"at the foot, made shorter", 6, atTheFoot, {longer, shorter}},
        {"scrolled, made shorter", 6, nudged, {longer, shorter}},
        {"scrolled, twice", 6, nudged, {longer, shorter, between}},
        {"held past the top, made shorter", 0, heldPastTheTop, {longer, shorter}},
        {"held past the foot, made shorter", 6, heldPastTheFoot, {longer, shorter}},
        {"springing back to the top, made shorter", 0, springingBackToTheTop, {longer, shorter}},
        {"springing back to the foot, made shorter", 6, springingBackToTheFoot, {longer, shorter}},
        {"flung past the foot, made shorter", 6, flungPastTheFoot, {longer, shorter}},
        {"gliding, made shorter", 6, gliding, {longer, shorter}},
    };
    // How far the content is scrolled from its top, in pixels, once it is still.
    const auto play = [&](int centredRow, const Handling& handling, const std::vector<Vec2>& screens) {
        Screen::SetSize(screens.front());
        RunFrames();
        ScrollView& list = AddScrollList(*root, Fill(0, 100, 0, 100), 0);
        Opened it{list, {}, {}};
        // The rows come to 1800 pixels, more than the tallest screen, so there is something to
        // scroll at any of the sizes.
        for (int i = 0; i < 12; ++i) it.rows.push_back(&AddGroup(*list.content, "Row", Sized(1000, 300)));
        RunFrames();
        list.CenterOn(*it.rows[centredRow]);
        RunFrames();
        // Measured after the frames above, once the list has its place on the first screen. The
        // grip is not moved when the screen changes.
        it.grip = screenRect(list).Center();
        handling(it, [&] {
            for (const Vec2& screen : screens | std::views::drop(1)) {
                Screen::SetSize(screen);
                RunFrames();
            }
        });
        RunSeconds(3);
        // The first row's top is above the list's top by as much as the list is scrolled, so the
        // sign is turned round.
        const float scrolled = -pastTop(it);
        list.node().DestroyNow();
        return scrolled;
    };
    for (const auto& [name, centredRow, handling, screens] : cases) {
        SCOPED_TRACE(name);
        // The measure is a list opened at the last size and handled in the same way, not a number
        // worked out by hand. Half a pixel of difference is allowed.
        const float fresh = play(centredRow, handling, {screens.back()});
        EXPECT_NEAR(play(centredRow, handling, screens), fresh, 0.5f);
    }
}

TEST_F(PointerTest, SlidersAndTogglesReportOnlyChanges) {
    std::vector<float> heard;
    Slider& slider = AddSlider(*root, "slider", Top(0, 0, 800, 100));
    slider.onValueChanged.Add(slider, [&](float value) { heard.push_back(value); });
    Tap(PixelOf(slider));
    slider.SetValue(7);
    slider.SetValue(1);

    Toggle& toggle = AddToggle(*root, "toggle", Sized(190, 96));
    toggle.onValueChanged.Add(toggle, [&](bool on) { heard.push_back(on ? 10 : -10); });
    toggle.SetOn(false);
    Tap(PixelOf(toggle));
    // The tap in the middle gives 0.5. SetValue(7) is held to 1 and reported, and setting 1 again
    // is silent. The toggle starts off, so SetOn(false) adds no -10 and only the tap is heard.
    EXPECT_THAT(heard, ElementsAre(0.5f, 1, 10));
}

TEST_F(PointerTest, AFieldEditsWholeCharactersAndShowsMarkupAsTyped) {
    TextField& field = AddField(*root, "name", Sized(600, 120));
    field.characterLimit = 6;
    Tap(PixelOf(field));
    Input::Type("<br>çğüş");
    RunFrames();
    Input::PressKey("Backspace");
    RunFrames();
    Tap({5, 5});
    Input::Type("x");
    RunFrames();
    // The limit of 6 cuts the text to "<br>çğ" and Backspace takes the whole ğ, which is two bytes
    // in UTF-8. Counting bytes would already have stopped after ç. The tap at (5, 5) ended the
    // editing, so the x goes nowhere.
    EXPECT_EQ(field.label->PlainText(), "<br>ç");
    EXPECT_FALSE(Input::WantsTextEntry());
}

}  // namespace
}  // namespace vantorq
