#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// Keeps the car level, and hands over the cars of the two-car selection.
class CarLevelManager : public Component {
public:
    static inline Ref<CarLevelManager> instance;

    void SetCarLevelCanvas(bool activate);
    /// Opens the two-car selection.
    void LevelUp();
    /// Gives the selection's default car at no cost.
    void PurchaseFreeCar();
};

}  // namespace vantorq
