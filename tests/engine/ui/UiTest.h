#pragma once

#include "content/kit/Kit.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "support/EngineTest.h"

namespace vantorq {

/// An empty overlay canvas on a 540 x 960 screen, where a canvas unit is half a pixel.
class UiTest : public EngineTest {
protected:
    UiTest() {
        Screen::SetSize({540, 960});
        root = AddOverlay(0);
    }

    static Node& AddOverlay(int sortOrder) {
        return Instantiate([=]() -> Node& { return kit::MakeCanvas("Canvas", sortOrder); });
    }
    static Vec2 PixelOf(kit::Parent piece) { return piece->Position(); }

    /// Presses at `from` and slides to `to` over ten frames, still holding on.
    void Hold(Vec2 from, Vec2 to) {
        constexpr int kSteps = 10;
        Input::Press(from);
        for (int step = 1; step <= kSteps; ++step) {
            RunFrames();
            Input::Move(Lerp(from, to, float(step) / kSteps));
        }
    }
    void LetGo() {
        Input::Release();
        RunFrames();
    }
    void Drag(Vec2 from, Vec2 to) {
        Hold(from, to);
        LetGo();
    }
    void Tap(Vec2 at) { Drag(at, at); }

    Ref<Node> root;
};

}  // namespace vantorq
