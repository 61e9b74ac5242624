/*
 * Reads the stats by index, with 0 for an index outside 0 to 3, and prints them one to a line.
 */
#include "merge/car/CarStats.h"

#include <fmt/core.h>

namespace vantorq {

int CarStats::operator[](int index) const {
    const auto values = Values();
    return index >= 0 && index < std::ssize(values) ? values[index] : 0;
}

std::string CarStats::ToString() const {
    return fmt::format("Handling : {}\nSpeed : {}\nPower : {}\nBoost : {}", handling, speed, power, boost);
}

}  // namespace vantorq
