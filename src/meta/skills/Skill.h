#pragma once

#include "engine/scene/Component.h"
#include "frame/shared/PurchaseState.h"
#include "frame/shared/SkillType.h"

namespace vantorq {

class CanvasGroup;
class ColorGroup;
class Image;
class Label;

inline namespace VantorqSkills {

class SkillManager;

/// One node of the skill tree.
class Skill : public Component {
public:
    SkillType type = SkillType::NOS;
    /// In skill points.
    int cost = 1;
    /// The factor of a currency node's reward, or the percentage that the income node shows.
    float amount = 0;
    PurchaseState state = PurchaseState::Locked;

    Ref<Node> objLock, objGlow, objLine, objModify;
    Ref<ColorGroup> mainGroup;
    Ref<CanvasGroup> costGroup;
    Ref<Image> baseImg, descImg, iconImg;
    Ref<Label> descText, costText, amountText;

    /// Buys the node, if it is the next one and the points cover it.
    void OnPress();
    /// Makes the node owned, applies its effect and opens the way to the node above.
    void AcquireSkill();
    /// Redraws the node from the stored state.
    void UpdateSkill();

    int GetCost() const { return cost; }
    int CalculateSoftReward() const;
    int CalculateHardReward() const;

private:
    void ApplyEffect() const;
    void UpdateLine();
    void UpdateIcon(const SkillManager& panel);
    void UpdateState(const SkillManager& panel);
    void UpdateAmountText();
    void UpdateUnequippableIcon();
    void CheckAffordability();
    void SetAffordability(bool isAffordable);
};

}  // namespace VantorqSkills

}  // namespace vantorq
