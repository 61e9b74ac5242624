#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorq {

/// At start, hangs each body on the ring of the same number, to be carried round by it.
class Automation : public Component {
public:
    std::vector<Ref<Node>> rings;
    std::vector<Ref<Node>> bodies;

private:
    void Start() override {
        for (size_t i = 0; i < rings.size(); ++i) bodies.at(i)->SetParent(rings[i]);
    }
};

}  // namespace vantorq
