#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "frame/tuning/DebugParameters.h"

namespace vantorq {

/// The tuning editor's summary of the saved record.
class DebugOutput : public Component {
public:
    struct Line {
        std::string caption;
        /// Empty for a heading.
        std::string value;
    };

    /// Makes the row that shows a line.
    std::function<Node&(const Line&)> makeRow;
    Ref<Node> rows;

    void Print();
    /// `moved`: what the game gives elsewhere than the file says, shown with the file's level.
    static std::vector<Line> Summarize(const DebugParameters& parameters, std::span<const RewardMove> moved = {});
};

}  // namespace vantorq
