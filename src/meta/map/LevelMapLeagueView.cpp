/*
 * Shows one league's icon, title and frame, picked by an index that may lie outside the list.
 */
#include "meta/map/LevelMapLeagueView.h"

#include "engine/ui/Label.h"

namespace vantorq {

void LevelMapLeagueView::SetUp(int leagueIndex) {
    const LeagueInfo& league = GetLeagueInfo(leagueIndex);
    for (Node* icon : leagueIcons) icon->SetActive(icon->Name() == league.iconName);
    leagueText->SetText(league.name);
    leagueText->color = league.fontColor;
    leagueFrame->SetActive(league.isFramed);
}

const LeagueInfo& LevelMapLeagueView::GetLeagueInfo(int leagueIndex) const {
    // With five leagues, index 7 gives the last and -1 the first. The list must not be empty.
    return leagueInfos.at(std::clamp(leagueIndex, 0, static_cast<int>(leagueInfos.size()) - 1));
}

}  // namespace vantorq
