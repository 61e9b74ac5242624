#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "frame/data/IconData.h"
#include "meta/skills/Skill.h"

namespace vantorq {

class Button;
class Canvas;
class ScrollView;

inline namespace VantorqSkills {

/// The skill tree: a chain of nodes that is bought from the bottom up with skill points.
class SkillManager : public Component {
public:
    static inline Ref<SkillManager> instance;

    /// The panel is open.
    bool active = false;

    std::vector<SkillIconData> icons;
    Sprite description_unowned, description_owned, baseImg_unowned, baseImg_owned;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> group;
    /// The video that pays a skill point, and the offer around it.
    Ref<Button> spRV;
    Ref<Node> pointButton;
    Ref<Button> exitButton;
    Ref<Label> skillPointText;
    Ref<ScrollView> scrollRect;

    void SetActive(bool open);
    void CallSetActive(bool open, float delay);
    void ExitButtonOnClick() { SetActive(false); }
    /// The guide hides the way out for as long as it insists on a purchase.
    void ExitButtonSetActive(bool shown);
    void OnClickRV();
    void UpdateUI();

    void SpendSkillPoint(int points);
    /// Makes the node above `bought` the next one to buy.
    void TreeUpdate(const Skill& bought);

    /// From the top down.
    const std::vector<Ref<Skill>>& GetSkills() const { return skills_; }
    /// The next node to buy; null once all are owned.
    Skill* GetUnlockSkill() const;
    const SkillIconData* GetIcon(SkillType type) const;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    std::vector<Ref<Skill>> skills_;
    int shownPoints_ = 0;
    Tween fade_;
};

}  // namespace VantorqSkills

}  // namespace vantorq
