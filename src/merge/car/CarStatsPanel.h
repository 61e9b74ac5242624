#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorq {

/// Shows the line to the tires' label for as long as tires cannot be taken off.
class CarStatsPanel : public Component {
public:
    static inline Ref<CarStatsPanel> instance;

    std::vector<Ref<Node>> lines;

    void StatUpdate();

private:
    void Awake() override;
};

}  // namespace vantorq
