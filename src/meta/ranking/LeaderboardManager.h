#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace vantorq {

class CarInfoHandler;

/// Gives every car in the scene a name, a flag and a place in the world ranking near the player's.
class LeaderboardManager : public Component {
public:
    static inline Ref<LeaderboardManager> Instance;

    std::vector<std::string> names;
    std::vector<Sprite> flags;

    /// Hands out the identities a moment from now, when every car exists.
    void CallActiveOP();
    void ChangeInfoOP(CarInfoHandler& car);
    /// A new name and flag; rank and score stay.
    void IdleTrafficCarInfoChanger(CarInfoHandler& car) const;

    std::string GetRandomName() const;
    int GetRandomFlagIndex() const;
    /// The index counts from 0, and is clamped.
    Sprite GetFlag(int index) const;
    /// The flag that the player chose.
    Sprite GetPlayerFlag() const;

private:
    void Awake() override;
    void FixedUpdate() override;

    void HandOutIdentities();

    std::vector<Ref<CarInfoHandler>> trafficCars_;
    int carIndex_ = 1;
};

}  // namespace vantorq
