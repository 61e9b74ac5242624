/*
 * Derives driving stats from the id: car 4 gets 2 * 4 + 3 = 11 for each.
 */
#include "frame/data/CarData.h"

namespace vantorq {

CarStats CarData::CalculateStats() const {
    const int value = 2 * level + 3;
    return {value, value, value, value};
}

std::string CarData::ToString() const {
    return "Car Name : " + name;
}

}  // namespace vantorq
