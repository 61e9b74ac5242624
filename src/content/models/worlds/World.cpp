/*
 * Finds worlds and districts by scanning for an exact, case-sensitive name. The pointers returned
 * lead into constant data, so callers don't own them.
 */
#include "content/models/worlds/World.h"

#include <algorithm>

namespace vantorq {

const District* World::FindDistrict(std::string_view districtName) const {
    const auto district = std::ranges::find(districts, districtName, &District::name);
    return district == districts.end() ? nullptr : &*district;
}

const World* FindWorld(std::string_view name) {
    for (const World* world : {&kCity, &kDesert, &kIndustrial, &kRural, &kOcean}) {
        if (world->name == name) return world;
    }
    return nullptr;
}

}  // namespace vantorq
