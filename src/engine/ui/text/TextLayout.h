#pragma once

#include "engine/ui/Rect.h"
#include "engine/ui/text/RichText.h"

namespace vantorq {

/// A text set in a rectangle: broken into lines, shrunk to fit and aligned.
struct TextLayout {
    struct Placed {
        /// At its final size.
        Letter letter;
        /// On the baseline.
        Vec2 pen;

        /// The square that an icon is drawn in.
        Rect IconArea() const;
    };

    TextLayout(std::string_view text, const TextStyle& style, Rect area);

    TextStyle style;
    Rect area;
    std::vector<Placed> letters;
    /// From the top of the first line's capitals to the last baseline.
    Rect bounds;
};

}  // namespace vantorq
