#pragma once

#include "engine/scene/Component.h"
#include "frame/shared/CurveManager.h"
#include "screens/tutorial/FocusManager.h"

namespace vantorq {

class HandAnimator;
class TutorialTunnel;

/// Decides which lesson is due, and leads the pointing hand through it. Every lesson is a routine on this component, so
/// deactivating its node ends them all. It must wake before anything reads the preferences, which it wipes until the
/// first level is won.
class TutorialManager : public Component {
public:
    /// How long the hand takes to show a drag between two slots.
    static constexpr float kDragSeconds = 0.5f;
    static inline Ref<TutorialManager> instance;

    Ref<Node> arrows, swerveTutorialText, driftTutorialText;
    Ref<TutorialTunnel> tunnel;
    Ref<HandAnimator> handAnimator;
    /// The button that buys tires.
    Ref<Node> WheelButton;
    bool useTunnel = false;
    /// The share of the remaining way that the hand glides in a second of real time.
    float handSpeed = 2;
    /// From the first lesson until the car is strong enough for the first race.
    bool isInMainOnboarding = false;
    /// Set once buying, merging and fitting have to be repeated, which goes without highlights.
    bool isMainLoopFinished = false;

    /// Introduces the challenger.
    void InitDrag();
    /// Introduces the drift race.
    void InitDrift();
    /// Run this on the booster row, which outlasts the tutorial's node.
    Routine ActivateFreeBoostersTutorial();
    void FinishTutorial(int phase);

    void FocusArea(FocusAreaName area);
    void MoveInTunnel();
    /// Replaces the tuned fever for the rest of the scene.
    static void PresetFever(int taps, float seconds);

    /// A lesson's slow motion ends with the tutorial at the latest.
    void SetSlowMotion(bool slow);

    void ShowHand(bool shown);
    /// Stills and hides it.
    void RestHand();
    /// Lets the hand glide to a screen point.
    void PointAt(Vec2 target);
    /// Points at the car while it is in sight. Meanwhile the hand hides, to come back on the car itself.
    void FollowCar();
    void StopGliding() { allowHandControls_ = false; }
    /// Lets the hand, after a moment to arrive, start to tap.
    RoutineHandle TapSoon();
    /// Draws the hand, pressing, from one screen point to another.
    Routine DemonstrateDrag(Vec2 from, Vec2 to, float duration, CurveType path);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    Vec2 targetPosition_{};
    bool allowHandControls_ = false;
    bool slowMotion_ = false;
};

}  // namespace vantorq
