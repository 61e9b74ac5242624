/*
 * Ties a component to a spline and reports the spline at once and after its changes.
 */
#include "engine/spline/SplineUser.h"

namespace vantorq {

void SplineUser::SetSpline(Spline* spline) {
    if (spline == spline_) return;
    spline_ = spline;
    if (!spline) return;
    spline->onChanged.Add(*this, [this, spline] {
        // Ignores news from a spline that has since been replaced.
        if (spline_ == spline) OnSplineChanged();
    });
    OnSplineChanged();
}

}  // namespace vantorq
