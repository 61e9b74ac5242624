#pragma once

#include <cstdint>

namespace vantorq {

class MeshBuilder;
struct PathSpan;
struct Setting;

/// From the centre line to the edge of the asphalt.
inline constexpr float kRoadHalfWidth = 8;
/// From the centre line to the face of the barrier, on a road without a verge.
inline constexpr float kBarrierX = 8.8f;

/// Models a stretch of about 50 units: the road, with `verge` units of loose ground on either side, and its district.
void ModelRoadStretch(MeshBuilder& mesh, const PathSpan& span, Setting setting, uint64_t seed, float verge = 0);
/// Models the small things along that stretch, which need only be drawn nearby.
void ModelRoadTrim(MeshBuilder& mesh, const PathSpan& span, Setting setting, uint64_t seed, float verge = 0);
/// Models a bare surface to lay over a road, in white: the asphalt in section 0, its two edges in section 1.
void ModelDriftSurface(MeshBuilder& mesh, const PathSpan& span);

}  // namespace vantorq
