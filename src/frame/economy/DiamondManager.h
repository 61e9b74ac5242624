#pragma once

#include "engine/scene/Component.h"
#include "frame/economy/EarnedMoneySprite.h"

namespace vantorq {

class Animator;
class Label;

/// The player's gems: the count, its labels, and the gems that fly to it. No gem in flight is ever lost.
class DiamondManager : public Component {
public:
    static inline Ref<DiamondManager> instance;

    /// The gem counters of the HUD and of the result screens.
    Ref<Node> DiamondUI, DiamondLabel;
    Ref<Label> DiamondLabelText, diamondLabelText_inGame;
    /// Each plays its clip "pulse" on a change.
    Ref<Animator> DiamondLabelAnim, diamondAnim;
    SpritePool DiamondSprites;
    /// Where reward gems start, and the icon that they fly to.
    Ref<Node> diamondSpriteSpawnPos, diamondLabelIcon_inGame;

    /// For trying out the flight: set `x`, and one gem flies from the spawn point to this target.
    Ref<Node> diamondSpriteTargetPos;
    bool x = false;

    /// A copy of the stored count.
    int diamond = 0;

    /// Changes the stored count and shows it.
    void FinalizeEarn(int earnedDiamond);
    void EarnDiamond(int earnedDiamond) { FinalizeEarn(earnedDiamond); }
    /// The caller checks that the player has enough.
    void SpendDiamond(int cost) { FinalizeEarn(-cost); }
    /// Flies the gems in one by one, each counted as it lands. It runs by itself, whatever becomes of the caller.
    void EarnDiamonds(int diamondCount);
    /// Flies one gem between two spots; with no target it rises.
    void EarnDiamond(ScreenSpot source, bool randomize, std::optional<ScreenSpot> target, float delay = 0);

    static int CalculateReward(int level, int rank);
    /// What the races of the levels from `from` up to but excluding `to` pay.
    static int CalculateTotalReward(int from, int to);

    void UpdateDiamondLabel();
    void ActiveOP();
    void ToCompleteOP();

private:
    void Awake() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnBackground(bool hidden) override;

    Routine Launch(int count, ScreenSpot from, ScreenSpot to);
    Routine Fly(ScreenSpot from, std::optional<ScreenSpot> to, float delay);

    /// Promised but not yet counted.
    int inFlight_ = 0;
};

}  // namespace vantorq
