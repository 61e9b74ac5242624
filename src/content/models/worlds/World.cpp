#include "content/models/worlds/World.h"

namespace vantorq {

const World* FindWorld(std::string_view name) {
    for (const World* world : {&kCity, &kDesert, &kIndustrial, &kRural, &kOcean}) {
        if (world->name == name) return world;
    }
    return nullptr;
}

}  // namespace vantorq
