#pragma once

#include <string>
#include <vector>

#include "engine/ui/Rect.h"

namespace vantorq {

/// What a player could read and press just now. Rectangles are screen pixels, y up, cut to what shows of them.
struct UiSurvey {
    struct Text {
        /// Without its markup.
        std::string text;
        Rect rect;
    };

    /// A button, toggle or text field that a press at the middle of `rect` would reach.
    struct Control {
        /// Its node's.
        std::string name;
        bool enabled = true;
        Rect rect;
    };

    static UiSurvey Take();

    std::vector<Text> texts;
    std::vector<Control> controls;
};

}  // namespace vantorq
