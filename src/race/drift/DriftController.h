#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorq {

class DriftCanvas;
class ParticleSystem;
class PlayerController;

/// The effects of one combo tier.
struct DriftFX {
    std::vector<Ref<ParticleSystem>> fx;

    void SetActive(bool active) const;
};

/// Drives and steers the player's car in a drift race, and keeps its score.
class DriftController : public Component {
public:
    static inline Ref<DriftController> instance;

    /// Units a second of sideways slide, for a finger one screen width from where it came down.
    float swerveSpeed = 60;
    /// How fast the nose swings, per second.
    float driftSpeed = 8;
    /// How fast the line that the nose points to follows the car, per second.
    float driftCorrectionSpeed = 0.9f;
    /// Seconds of drifting that fill the combo.
    float maxComboDuration = 4;
    Ref<Node> closeCallDetector;
    Ref<DriftCanvas> driftCanvas;
    /// The first combo tier first.
    std::vector<DriftFX> driftFX;

    bool isActive = false;
    int score = 0;

    void SetActive(bool active);
    /// A close call.
    void AddPoint();
    /// A crash.
    void RemovePoint();

    float ScoreRate() const { return Ratio(score, maxScore_); }
    float ComboRate() const { return Clamp01(Ratio(currentComboDuration_, maxComboDuration)); }
    static int CalculateMaxScore();
    /// Points for a second of drifting at the top combo tier, without power-ups or the early extra points.
    static float BestPointsPerSecond();
    static float GetDifficultyMultiplier();
    /// `pos`, unless that would take the car farther off the road.
    Vec3 ClampPosition(Vec3 pos) const;

private:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    /// `finger` is in screen widths to the right of where it came down.
    void Slide(float finger);
    void CalculateScore(bool generate);
    int CalculateComboTier() const;
    void ShowScore();

    Ref<PlayerController> controller_;
    float lastMouseX_ = 0;
    float driftCenterX_ = 0;
    float currentComboDuration_ = 0;
    /// Seconds that have not been scored yet.
    float unscoredTime_ = 0;
    int maxScore_ = 1000;
};

}  // namespace vantorq
