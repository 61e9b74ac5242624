#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "frame/shared/RaceMode.h"

namespace vantorq {

class Button;
class ColorGroup;
class Label;

/// One race mode, with what its first place pays.
class LevelSelectionButton : public Component {
public:
    RaceMode raceMode = RaceMode::Regular;
    bool isLocked = false;
    /// Set by the drift introduction, so that only drift can be chosen.
    bool isForceLocked = false;
    Ref<Label> lockText, reward_money, reward_gem;
    Ref<Node> lockParent, highlightObj, rewardsParent;
    Color lockedColor;
    Ref<ColorGroup> colorGroup;
    Ref<Button> button;

    void UpdateData();
    void FetchLockData();
    void SetLock(bool locked);
    void ViewRewards(int moneyReward, int gemReward);
    void OnClick();
};

}  // namespace vantorq
