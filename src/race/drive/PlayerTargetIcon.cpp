/*
 * Points an arrow at the track from the farthest progress the car has made, not its present one,
 * so falling far back also counts as being away.
 */
#include "race/drive/PlayerTargetIcon.h"

#include "engine/spline/SplineProjector.h"
#include "frame/flow/Main.h"
#include "race/drive/CarConstraint.h"
#include "race/drive/PlayerController.h"

namespace vantorq {

void PlayerTargetIcon::LateUpdate() {
    constexpr double kOpeningStretch = 0.05, kLookAhead = 0.01;
    const Main& main = *Main::instance;
    const PlayerController& car = *main.playerController;
    if (!main.Race || car.isFlying || main.isLevelCompleted) {
        icon->SetActive(false);
        return;
    }

    // Until the start the spline may still change its shape, and with it what a percent means.
    progress_ = car.constraint->IsEnabled() ? std::max(progress_, car.Progress()) : 0;
    // Over the first 5 percent of the track the icon is left as it was.
    if (progress_ <= kOpeningStretch) return;

    const Spline& track = *car.projector->GetSpline();
    const float away = CarConstraint::GetSurfaceDistance(track.Evaluate(progress_).position, car.node().Position());
    icon->SetActive(away > activeDistance);
    // Aims slightly onward: from 0.40 the arrow looks at 0.41.
    if (icon->IsActive()) icon->LookAt(track.Evaluate(progress_ + kLookAhead).position);
}

}  // namespace vantorq
