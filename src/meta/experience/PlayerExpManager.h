#pragma once

#include <deque>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace vantorq {

class Image;
class Label;

/// The car's experience: fitting a best-ever part adds to it, and each level it reaches pays a skill point.
class PlayerExpManager : public Component {
public:
    static inline Ref<PlayerExpManager> instance;

    /// The experience that each level spans, level 1 first.
    std::vector<float> carLevelUpExperinces;
    /// Scales the spans and every gain alike.
    float xpMultiplier = 1;

    Ref<Image> xpFill;
    /// From a level's fraction to the bar's fill.
    Curve fillCurve;
    Ref<Label> carLevelText;
    Ref<Node> carLevelCanvas;

    float xpBoosterMultiplier = 2;
    float xpBoosterDuration = 10;
    /// Percent.
    float chance = 0;
    Ref<Node> xpBoosterPanel, xpBoosterActiveEffectPanel;
    Ref<Image> xpBoosterFill;

    void Init();
    /// `itemLevel` is the number of levels by which a kind's best part rose.
    void AddXp(float itemLevel);
    void SetCarLevelCanvas(bool shown);
    /// Starts the booster, by chance.
    void TryRunXPBooster();

    /// Experience past the last threshold stays at the top level.
    int FindLevel(float xp) const;
    int CurrentCarLevel() const { return currentCarLevel_; }

private:
    void Awake() override;
    void OnQuit() override;

    /// Scales the spans and sums them up.
    void CarLevelUpExpListUpdate();
    void UpdateXP();
    /// How far the experience has come within the present level, 0..1.
    float LevelFraction() const;
    void LevelUp();
    Routine FillLerpQueue();
    Routine FillLerp(float targetFillRate, float duration);
    Routine XPbooster();
    void XPboosterPanelActive();
    void XPboosterEffectActive();

    /// Where the bar goes next.
    struct FillTarget {
        float fraction;
        bool levelsUp;
    };

    /// The total at which each level ends.
    std::vector<float> thresholds_;
    /// A target stays at the front until the bar has reached it.
    std::deque<FillTarget> fillLerpQueue_;
    float currentXP_ = 0;
    int currentCarLevel_ = 0;
    /// The scene's first target only draws the bar.
    bool levelUpLock_ = true;
    bool xpBoosterActive_ = false;
};

}  // namespace vantorq
