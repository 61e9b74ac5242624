#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextStyle.h"

namespace vantorq {

struct TextLayout;

/// A text in a rectangle. It is set only when drawn or measured, so changing it every frame is cheap.
/// On a World canvas it stands in the 3D world.
class Label : public Graphic {
public:
    Label();
    ~Label() override;

    TextStyle style;

    /// UTF-8, with its markup.
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    /// As it reads on the screen.
    std::string PlainText() const;
    /// What the text covers, in the node's own space.
    Rect TextArea() const;

    void Paint(Painter& painter, Rect area) const override;

private:
    const TextLayout& LayOut(Rect area) const;

    std::string text_;
    mutable std::unique_ptr<TextLayout> layout_;
};

}  // namespace vantorq
