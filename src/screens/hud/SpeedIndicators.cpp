/*
 * Shows the rounded speed and a gear for every 30 units: 75 gives floor(2.5) + 1 = 3.
 */
#include "screens/hud/SpeedIndicators.h"

#include "engine/ui/Label.h"

namespace vantorq {

void SpeedIndicators::ShowSpeed(float speed) {
    constexpr float kSpeedPerGear = 30;
    speedText->SetText(std::to_string(RoundToInt(speed)));
    gearText->SetText(std::to_string(FloorToInt(speed / kSpeedPerGear) + 1));
}

}  // namespace vantorq
