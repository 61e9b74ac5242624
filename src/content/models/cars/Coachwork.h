#pragma once

#include <vector>

#include "content/models/cars/CarDesign.h"
#include "content/models/cars/Finishes.h"

namespace vantorq {

/// The lofted shell of one car, and the means to find places on it. Whatever takes or gives a point means the right
/// half.
class Coachwork {
public:
    enum class Detail { Full, Distant };

    /// Four corners in order round a patch.
    using Patch = std::array<Vec2, 4>;

    Coachwork(const CarDesign& carDesign, Detail level);

    void AddShell(MeshBuilder& mesh) const;
    void AddCabin(MeshBuilder& mesh) const;

    /// Lays a patch in the current surface on the flank, from (z, y) corners, or on the deck, from (x, z) corners.
    void AddSidePatch(MeshBuilder& mesh, const Patch& corners, int layer = 1) const;
    void AddTopPatch(MeshBuilder& mesh, const Patch& corners, int layer = 1) const;

    Vec3 OnSide(float z, float y) const;
    Vec3 OnTop(float x, float z) const;
    /// The middle of the roof at that place.
    Vec3 OnRoof(float z) const;
    /// The stretch of the flank between the wheel arches, as its lowest (z, y) and its highest.
    std::pair<Vec2, Vec2> Doors() const;
    /// The flat face at the nose or the tail.
    Bounds EndFace(float z) const;

    Surface Accent() const;
    bool IsDistant() const { return detail_ == Detail::Distant; }

    const CarDesign& design;
    const Silhouette& shape;

private:
    /// The points of half a cross-section, from inside the wheel well round to the centre line.
    enum Point { kWell, kHem, kSkirt, kHip, kCrease, kShoulder, kWing, kStripeOuter, kStripeInner, kCentre };

    std::vector<float> Stations() const;
    Ring SectionAt(float z) const;
    /// As the mesh has it: straight between two stations.
    Ring MeshSectionAt(float z) const;
    Surface ShellSurface(int strip) const;
    Surface StripeOr(Surface plain, bool outerStrip) const;
    Ring CabinSection(float z, float rise) const;
    void AddCockpit(MeshBuilder& mesh) const;

    Detail detail_;
    std::vector<Ring> sections_;
};

}  // namespace vantorq
