#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"
#include "frame/data/CarStats.h"
#include "frame/shared/CollectibleType.h"
#include "frame/shared/Tier.h"

namespace vantorq {

/// One car of the catalogue.
struct CarData {
    std::string name;
    /// The car's id, from 1.
    int level = 0;
    Tier tier = Tier::Common;
    /// The power-up that it carries into a race.
    CollectibleType skillType = CollectibleType::None;
    /// In gems.
    int cost = 0;
    /// As the shop shows them.
    CarStats stats;
    /// Any car can be a rival's.
    bool isPurchasable = true;

    // The art, which the data hub's `dressCar` supplies.
    Sprite image;
    /// Its root carries the CarBody.
    Template carBody;

    /// The stats that the car drives with, which depend on its id alone.
    CarStats CalculateStats() const;
    std::string ToString() const;

    static void Fields(auto&& field) {
        field("name", &CarData::name);
        field("level", &CarData::level);
        field("tier", &CarData::tier);
        field("skillType", &CarData::skillType);
        field("cost", &CarData::cost);
        field("stats", &CarData::stats);
        field("isPurchasable", &CarData::isPurchasable);
    }
};

}  // namespace vantorq
