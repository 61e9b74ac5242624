#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "meta/ranking/RankSlot.h"

namespace vantorq {

class AICarUI;
class RankUI;

/// Who drives a car, as the name tags and the ranking lists show it.
class CarInfoHandler : public Component {
public:
    std::string name;
    Sprite flag;
    /// In the world ranking; 1 is best.
    int rank = 0;
    int score = 0;
    RankSlot::Type type = RankSlot::Type::Other;
    bool IsPlayer = false;

    /// Found among the children; a car need have neither.
    Ref<RankUI> rankUI;
    Ref<AICarUI> uiController;

    /// A score or rank of 0 keeps the old value.
    void UpdateInfoOP(RankSlot::Type newType, std::string newName, Sprite newFlag, int newScore, int newRank);
    /// Refreshes the name tag.
    void CallCompsUpdate();
    /// Moves a traffic car down (`rankUP`) or up the ranking. A move of one place is a pass: the player takes the
    /// place that the car held.
    void rankChanger(bool rankUP, int multipler);
    void SetRank(int value) { rank = value; }

private:
    void Awake() override;
};

}  // namespace vantorq
