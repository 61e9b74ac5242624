#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace vantorq {

/// Covers its rectangle with its colour, but for a rounded hole under each of its node's active children.
class FocusFilter : public Graphic {
public:
    static constexpr float kCornerRadius = 40;

    void Paint(Painter& painter, Rect area) const override;

private:
    std::vector<Rect> Holes() const;
};

}  // namespace vantorq
