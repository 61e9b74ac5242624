#pragma once

#include <string>
#include <vector>

#include "engine/core/Gradient.h"
#include "engine/scene/Component.h"

namespace vantorq {

class Animator;
class Label;

/// A text with a motion of its own. The animator's node shows and hides it.
struct TextAnimation {
    static constexpr const char* kClip = "play";

    Ref<Animator> anim;
    Ref<Label> textScript;

    void SetActive(bool active) const;
    bool IsShown() const;
    void Play(std::string text) const;
};

/// The score, combo and warnings of a drift race.
class DriftCanvas : public Component {
public:
    TextAnimation textAnim, warningTextAnim, comboAnim, comboFeedback, toRoadAnim;
    std::vector<TextAnimation> closeCallAnims;
    Gradient gradient;
    /// The score's scale at rest.
    float defaultScale = 1;
    /// No points are scored while the car is off the road.
    bool offRoad = false;

    void SetActiveCanvas(bool active);
    void UpdateScore(int points, float comboRate);
    /// A tier of -1 is ignored.
    void UpdateComboText(int comboTier);
    void WarningText(std::string text);
    void PlayCloseCall(std::string text);
    void SetAnimation(bool play);
    static std::string GetComboFeedback(int comboTier);

private:
    void Update() override;
    void OffRoadControl();
    void OffRoadAnimSetActive(bool active);
    const TextAnimation* GetAvailableCloseCallText() const;
    void DisableAllCloseCall();

    float targetScale_ = 1;
    float colorRate_ = 0;
    int currentComboTier_ = 0;
    Ref<Node> playerPos_;
};

}  // namespace vantorq
