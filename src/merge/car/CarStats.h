#pragma once

#include <array>
#include <string>

namespace vantorq {

/// The four stats of a car body.
struct CarStats {
    int handling = 0;
    int speed = 0;
    int power = 0;
    int boost = 0;

    /// Handling, speed, power, boost.
    std::array<int, 4> Values() const { return {handling, speed, power, boost}; }
    /// In the order of Values; 0 for any other index.
    int operator[](int index) const;
    std::string ToString() const;
};

}  // namespace vantorq
