#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace vantorq {

class AdStatus;
class Button;
class ChallengerCarBar;
class Image;
class Outline;
struct CarData;

/// The rival that drives up beside the idling player and offers a race. It creeps ahead; good pistons push it back.
class ChallengerCar : public Component {
public:
    static inline Ref<ChallengerCar> Instance;

    static constexpr float kDefaultWaitingTime = 10;

    /// Gives the car the body, collider and wheel placements of a catalogue car.
    std::function<void(const CarData&)> wearBody;
    std::vector<Ref<Node>> wheels;
    /// Degrees a second.
    float WheelRotSpeed = 0;
    float MoveSpeed = 0;
    Ref<Outline> outline;
    Ref<ChallengerCarBar> bar;
    /// Holds the button that accepts the challenge, the video icon and the countdown.
    Ref<Node> QuestionPanel;
    Ref<Button> actionButton;
    Ref<AdStatus> iconAdStatus;
    Ref<Image> timeSliderImage;
    Ref<Node> EnemyTitle;

    /// Seconds that the challenger waits to be accepted.
    float DeActiveTime = kDefaultWaitingTime;
    bool IsRace = false;
    /// Being pushed back.
    bool ToBack = false;

    /// Drives up beside the player and asks.
    void DriveIn();
    /// The player accepts: for a video, once the challenger has been introduced.
    void QuestionTrigger();
    /// Starts the race.
    void Trigger();
    /// The same, but leaves the car's equipment slots on the screen.
    void StartRace();
    /// Pays or mocks the player if there was a race, and drives off.
    void EndOP();

    /// Pushes the car back for as long as a fitted piston does.
    void SpeedDownOP();
    void SpeedDown(float duration);
    /// Moves both ends of the car's range back by a tenth of `value`.
    void SoftSpeedDown(float value);

private:
    void Awake() override;
    void Update() override;

    bool IsWaiting() const { return onDuty_ && !IsRace; }
    void QuestionPanelActiveOP(bool open);
    void OutlineActiveOP(bool active);
    void ShowVideoReadiness();
    void DriveOff(bool beaten);
    void Move();
    void RunTimers();
    void SetDist() const;
    Routine PulseOutline();

    /// The two ends between which the car moves during the race.
    Vec3 forwardPos_{0}, backPos_{0};
    /// Negative while it falls back.
    float speed_ = 0;
    float backTime_ = 0;
    float timeWaited_ = 0;
    bool onDuty_ = false;
    bool isAdLoading_ = false;
    Tween drive_;
};

}  // namespace vantorq
