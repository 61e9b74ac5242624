#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorq {

class IdleTrafficCar;
struct CarData;

/// The ambient cars that share the idle road with the player, from the second level on.
class IdleTrafficCarsManager : public Component {
public:
    /// Absent during the first level.
    static inline Ref<IdleTrafficCarsManager> Instance;

    /// One car is made of each.
    std::vector<Template> carTemplates;
    /// What a challenger round has added to the traffic's speed, in units a second.
    float extraSpeed = 0;

    /// With true, shows the cars unless a race runs; with false, nothing.
    void ActiveOP(bool active);
    void CarsDeActiveOP();
    void CarsSpeedUpdate();
    void CarsUIupdate();
    /// Adds to the extra speed; -1 drops it all.
    void UpdateExtraSpeed(int value);

    /// One of the catalogue's humbler cars.
    static const CarData& GetRandomCarBody();

private:
    void Awake() override;

    std::vector<Ref<IdleTrafficCar>> cars_;
};

}  // namespace vantorq
