#pragma once

#include <deque>
#include <map>

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "frame/shared/SkillType.h"

namespace vantorq {

class Image;
class Label;

/// Keeps the car level, and hands over the cars of the two-car selection.
class CarLevelManager : public Component {
public:
    static inline Ref<CarLevelManager> instance;

    Ref<Node> carLevelCanvas;
    /// Opens the selection. It shows halfway between two showrooms, until a car has been taken on that level.
    Ref<Node> offerButton;
    Ref<Label> currentCarLevelText;
    Ref<Image> currentCar, nextCar;
    std::map<SkillType, Sprite> skillImages;

    // A bar that opens the selection when it is full; see FillLerpQueue.
    Ref<Image> xpFill;
    Curve fillCurve = Curve::Straight({{0, 0}, {1, 1}});
    std::deque<float> fillLerpQueue;

    int currentCarLevel = 1;

    /// As it is shown, in miles an hour.
    static int CalculateCarSpeed(int carId) { return 7 * carId + 83; }

    void SetCarLevelCanvas(bool activate);
    /// Opens the two-car selection.
    void LevelUp();
    void PurchaseCar(int carId, int cost, bool isBetterCar);
    /// Gives the selection's default car at no cost.
    void PurchaseFreeCar();
    /// Works through the queued fills of the bar, for as long as it runs.
    Routine FillLerpQueue();

private:
    void Awake() override { instance = this; }
    void Start() override;
    bool HasOffer() const;
    void Show();
    void UpdateCarLevelText();
    void UpdateCarImages();
    Routine FillLerp(float rate, float duration);
};

}  // namespace vantorq
