#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Color.h"

namespace vantorq {

/// Colours blended through keys in rising time order. It holds its end colours; an empty one is white.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;
    };

    Gradient() = default;
    Gradient(std::initializer_list<Key> keys) : keys_(keys) {}
    explicit Gradient(std::vector<Key> keys) : keys_(std::move(keys)) {}

    Color Evaluate(float time) const;

private:
    std::vector<Key> keys_;
};

}  // namespace vantorq
