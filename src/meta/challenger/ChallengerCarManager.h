#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class Button;
class CanvasGroup;
class ChallengerCar;
class Slider;

/// Directs the challenger: when it comes, the clock of its short race, and how that ends. It comes once a scene.
class ChallengerCarManager : public Component {
public:
    static inline Ref<ChallengerCarManager> Instance;

    Template carPrefab;
    /// The challenger comes after a delay in this range, in seconds.
    float minDelay = 0, maxDelay = 0;
    /// The challenge canvas: active for as long as the race runs.
    Ref<Node> canvas;
    Ref<CanvasGroup> group;
    /// Buys a piston, in the board's second drag mode.
    Ref<Button> PurchaseButton;
    Ref<Slider> progressbarSlider;

    Ref<ChallengerCar> car;
    /// The button that accepts the challenge. It floats over the car, in the world.
    Ref<Node> button;
    /// From the challenger's arrival until it leaves.
    bool isChallengerActive = false;

    /// Schedules the challenger, once the player has been introduced to it.
    void Init();
    /// The challenger comes after `delay` and waits `duration` seconds to be accepted; 10 unless that is positive.
    void CallChallengerCarActiveOP(float delay, float duration);
    void SetActive(bool active) { node().SetActive(active); }

    void ProgressbarSetActive(bool active, float duration);
    /// Removes the countdown of the waiting time.
    void TimeSliderDestroy();
    void CanvasActiveOP(bool active);
    void PurchaseButtonOP();
    /// Accepts the challenge without a video.
    void QuestionTrigger();
    /// Settles the race.
    void ChallengerEndOP();

private:
    void Awake() override;
    void Start() override { Init(); }
    void Update() override;

    Routine ChallengerCarActive(float delay);
    void Arrive();

    /// The challenger has been sent on its way in this scene.
    bool active_ = false;
    /// Of the race, in seconds.
    float duration_ = 0;
};

}  // namespace vantorq
