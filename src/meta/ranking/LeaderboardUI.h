#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace vantorq {

class Label;
class RankSlot;

/// The screen after a won race, on which the player's row overtakes the rivals that it now outscores.
class LeaderboardUI : public Component {
public:
    static inline Ref<LeaderboardUI> Instance;

    /// The rivals, from the one just above the player upward.
    std::vector<Ref<RankSlot>> Slots;
    Ref<RankSlot> PlayerRankSlot;
    /// What the rivals are drawn from. A flag is drawn only once.
    std::vector<Sprite> Flags;
    std::vector<std::string> Names;
    Ref<Label> PtsText, PlayerScoreText;

private:
    void Awake() override;
    void Start() override;
    void Update() override { PlayerScoreOP(); }

    void FillRows();
    /// The rank of the next row up.
    int GetRank();
    Sprite GetRandomFlag();
    const std::string& GetRandomName() const;
    /// Counts the score on show up.
    void PlayerScoreOP();
    /// Awards the race's points.
    Routine OP();
    void OvertakeRivals();

    /// The score on show, and the one that it counts up to.
    float playerScore_ = 0;
    float realPlayerScore_ = 0;
    /// How many places above the player the next row stands.
    int index_ = 1;
};

}  // namespace vantorq
