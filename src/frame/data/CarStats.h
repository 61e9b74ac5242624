#pragma once

#include <array>
#include <string>

namespace vantorq {

/// The four stats of a car body.
struct CarStats {
    static constexpr int kCount = 4;

    int handling = 0;
    int speed = 0;
    int power = 0;
    int boost = 0;

    std::array<int, kCount> Values() const { return {handling, speed, power, boost}; }
    /// In the order above; 0 for any other index.
    int operator[](int index) const { return index >= 0 && index < kCount ? Values()[index] : 0; }
    std::string ToString() const;
    bool operator==(const CarStats&) const = default;

    static void Fields(auto&& field) {
        field("handling", &CarStats::handling);
        field("speed", &CarStats::speed);
        field("power", &CarStats::power);
        field("boost", &CarStats::boost);
    }
};

}  // namespace vantorq
