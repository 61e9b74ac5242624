#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorq {

/// Places its node's active children, at their own sizes, in a row, a column or a grid. It acts when it comes alive and
/// at the end of a frame in which children came, went or changed order; in between they are free to be moved.
class Layout : public Component {
public:
    static constexpr int kRow = 0, kColumn = 1;

    /// Children to a line.
    int columns = kRow;
    Vec2 spacing;
    Vec2 padding;
    /// Where the block sits when there is room to spare; (0, 0) is the lower left.
    Vec2 alignment{0.5f, 0.5f};
    /// Resizes its own rectangle round the children, as the content of a scroll view needs.
    bool fitsWidth = false, fitsHeight = false;

private:
    void OnEnable() override { Arrange(); }
    void LateUpdate() override;
    void Arrange();

    /// The active children as of the last arranging.
    std::vector<Ref<Node>> arranged_;
};

}  // namespace vantorq
