/*
 * Looks a flag up by searching the countries from the back, so the last entry wins where a code
 * occurs twice.
 */
#include "meta/profile/FlagManager.h"

namespace vantorq {

void FlagManager::Awake() {
    if (!instance) instance = this;
}

Sprite FlagManager::GetFlag(std::string_view countryName) const {
    const auto match = std::ranges::find(countries.rbegin(), countries.rend(), countryName, &Country::countryName);
    return match == countries.rend() ? Sprite{} : match->countryFlag;
}

}  // namespace vantorq
