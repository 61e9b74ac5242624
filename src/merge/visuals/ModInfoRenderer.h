#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "frame/shared/MergeType.h"

namespace vantorq {

class Animator;
class Label;

/// The label that tells the fitted level of one kind of part.
struct ModStatLabel {
    MergeType modType = MergeType::None;
    Ref<Node> lineObj, labelObj;
    Ref<Animator> anim;
    Ref<Label> lvlText;
};

/// Shows the fitted levels beside the player's car, for each kind of part whose car slot is not in view.
class ModInfoRenderer : public Component {
public:
    static constexpr std::string_view kGreenClip = "mod-lvl-highlight-green";
    static constexpr std::string_view kRedClip = "mod-lvl-highlight-red";

    std::string levelPrefix;
    std::vector<ModStatLabel> modStatLabels;
    Ref<Node> statCanvas;

    void StatUpdate();
    void UpdateModStatLabel(MergeType modType, int level, bool enableAnim);
    void PlayAnim(MergeType modType, bool positive);
    const ModStatLabel* GetStatLabel(MergeType modType) const;
    void SetVisibility(bool active) { statCanvas->SetActive(active); }

private:
    void Start() override { StatUpdate(); }
    Routine PopUp(Ref<Node> label);

    RoutineHandle popUpAnimAction_;
};

}  // namespace vantorq
