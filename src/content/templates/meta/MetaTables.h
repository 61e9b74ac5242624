#pragma once

#include <string>
#include <vector>

#include "frame/data/IconData.h"
#include "meta/map/LevelMapLeagueView.h"
#include "meta/profile/Country.h"
#include "meta/wheel/SpinSlot.h"

namespace vantorq {

/// The designer's tables under assets/meta.
struct MetaTables {
    struct SkillRow {
        SkillIconData look;
        int cost = 1;
        float amount = 0;
    };

    struct WheelRow {
        Prize prize;
        float weight = 1;
        float haptic = 0;
        Color color;
    };

    /// Read on first use.
    static const MetaTables& Get();

    /// The experience that each car level spans.
    std::vector<float> levelSpans;
    /// In the order in which they are bought.
    std::vector<SkillRow> skills;
    std::vector<LeagueInfo> leagues;
    std::vector<WheelRow> wheel;
    std::vector<std::string> rivalNames;
    /// The flags that rivals fly and that the player chooses from. The save holds positions in this list.
    std::vector<Sprite> flags;
    /// Every country that the geolocation may name.
    std::vector<Country> countries;
    /// The geolocation service's scheme and host; empty for none.
    std::string geolocationHost;
};

}  // namespace vantorq
