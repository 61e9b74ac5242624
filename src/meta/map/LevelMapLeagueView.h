#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace vantorq {

class Label;

struct LeagueInfo {
    std::string name;
    /// The name of the icon's node.
    std::string iconName;
    bool isFramed = false;
    Color fontColor;
};

/// A league's badge and title.
class LevelMapLeagueView : public Component {
public:
    /// From the lowest league up.
    std::vector<LeagueInfo> leagueInfos;
    std::vector<Ref<Node>> leagueIcons;
    Ref<Node> leagueFrame;
    Ref<Label> leagueText;

    void SetUp(int leagueIndex);
    /// The last league stands for all beyond it.
    const LeagueInfo& GetLeagueInfo(int leagueIndex) const;
};

}  // namespace vantorq
