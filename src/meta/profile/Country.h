#pragma once

#include <string>

#include "engine/ui/Sprite.h"

namespace vantorq {

struct Country {
    /// A two-letter code such as "US".
    std::string countryName;
    Sprite countryFlag;
};

}  // namespace vantorq
