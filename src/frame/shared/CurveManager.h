#pragma once

#include "engine/animation/Curve.h"
#include "frame/shared/CurveType.h"

/// The designer's shaping curves over a time of 0..1, read from the assets on first use.
namespace vantorq::CurveManager {

const Curve& GetCurve(CurveType type);
const Curve& GetInverseCurve(CurveType type);

}  // namespace vantorq::CurveManager
