/*
 * Formats the stats as four labelled lines, without a trailing line break.
 */
#include "frame/data/CarStats.h"

#include <fmt/core.h>

namespace vantorq {

std::string CarStats::ToString() const {
    return fmt::format("Handling : {}\nSpeed : {}\nPower : {}\nBoost : {}", handling, speed, power, boost);
}

}  // namespace vantorq
