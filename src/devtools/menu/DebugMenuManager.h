#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class DebugLevelSkip;
class DebugTimerSkip;
class Label;
class Toggle;

/// The developer's menu of the game scene: cheats, skips and the fake-video switch. Its node is the menu.
class DebugMenuManager : public Component {
public:
    int cheatMoneyAmount = 0;
    int cheatGemAmount = 0;
    Ref<Label> text_money, text_gem;
    Ref<Toggle> toggle_skip_time, bypass_ad;
    /// Says that a skip takes effect when the menu closes.
    Ref<Node> tipObj;
    Ref<DebugLevelSkip> skip_level;
    Ref<DebugTimerSkip> skip_timer;

    /// Closing applies the pending skips.
    void OnEnableDebugMenu(bool enable);
    void OnCheatMoney();
    void OnCheatDiamond();
    /// Raises the weakest fitted part by a level.
    void OnCheatMod();
    /// Wins the level, unless a level skip is pending.
    void OnNextLevel();
    void OnRestartLevel();
    /// Starts over as at launch, in the tuning editor.
    void OnLoadLoadingMenu();

    void OnValueChanged_Bypass(bool on);
    void OnValueChanged_Earn_Skip(bool on);
    void OnModifyHours(int step);
    void OnModifyMinutes(int step);
    void OnModifyLevelSkipCount(int step);

private:
    void Awake() override;
    void UpdateTexts();
    void CheckTip();
};

}  // namespace vantorq
