#pragma once

#include "engine/spline/Spline.h"

namespace vantorq {

/// Base of the components that keep something in step with a spline.
class SplineUser : public Component {
public:
    Spline* GetSpline() const { return spline_; }
    void SetSpline(Spline* spline);

protected:
    /// The spline was replaced, reshaped or moved. It is never null here.
    virtual void OnSplineChanged() = 0;

private:
    Ref<Spline> spline_;
};

}  // namespace vantorq
