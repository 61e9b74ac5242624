/*
 * Keeps meshes and a collider laid along a share of a spline. A change merely enables the
 * component; CatchUp then disables it again, copies the pose of the spline's node and rebuilds
 * only if the path is not the one already covered. BuildParts hangs one child with a renderer on
 * the node for each part, and SweepProfiles makes the collision mesh.
 */
#include "engine/spline/SplineMesh.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace vantorq {
namespace {

Bounds RoughBounds(const PathSpan& span, Vec3 reach) {
    // Only the two ends are looked at, so `reach` must also cover what a bend pushes outside their
    // box.
    const Vec3 start = span.At(0).position, end = span.At(span.Length()).position;
    return {glm::min(start, end) - reach, glm::max(start, end) + reach};
}

}  // namespace

SplineSample PathSpan::At(float distance) const {
    SplineSample sample = path->At(from + distance);
    sample.right *= widthScale;
    return sample;
}

std::vector<PathSpan> PathSpan::Split(float partLength) const {
    // A length of 120 with parts of 50 gives 2 parts of 60, and a very short span still gives one.
    const int count = std::max(1, RoundToInt(Length() / partLength));
    std::vector<PathSpan> parts;
    for (int i = 0; i < count; ++i) {
        // Both limits come from the same formula, so a part ends exactly where the next begins.
        parts.push_back({path, from + Length() * i / count, from + Length() * (i + 1) / count, widthScale});
    }
    return parts;
}

void SplineMesh::SetClipRange(double from, double to) {
    clipFrom_ = from;
    clipTo_ = to;
    Rebuild();
}

void SplineMesh::Rebuild() {
    // Forgetting the path makes CatchUp rebuild even when the shape is the same.
    covered_ = nullptr;
    SetEnabled(true);
}

// Enabled only while there is something to catch up with.
void SplineMesh::CatchUp() {
    // Done before the work, so a change raised meanwhile can enable the component again.
    SetEnabled(false);
    const Spline* spline = GetSpline();
    if (!spline) return;
    if (&spline->node() != &node()) {
        node().SetPosition(spline->node().Position());
        node().SetRotation(spline->node().Rotation());
    }
    // A reshaped spline has a new path object, while a moved one keeps its own, so a move costs no
    // more than the pose.
    if (covered_ == spline->LocalPath()) return;

    covered_ = spline->LocalPath();
    const PathSpan span{covered_, spline->Length(0, clipFrom_), spline->Length(0, clipTo_)};
    if (shape) BuildParts({span.path, span.from, span.to, widthScale});
    if (!colliderProfiles.empty()) {
        auto* collider = node().Get<MeshCollider>();
        (collider ? *collider : node().Add<MeshCollider>()).SetMesh(SweepProfiles(span));
    }
}

void SplineMesh::BuildParts(const PathSpan& span) {
    for (Node* part : std::exchange(parts_, {})) {
        if (part) part->DestroyNow();
    }
    for (const PathSpan& part : span.Split(partLength)) {
        Node& holder = node().AddChild("Part");
        holder.SetLayer(node().GetLayer());
        // The lambda holds its own copies of shape and part, and the part shares ownership of the
        // path, so a late build still finds the curve it was meant for.
        holder.Add<MeshRenderer>(std::make_shared<Mesh>([shape = shape, part](MeshBuilder& mesh) { shape(mesh, part); },
                                                        RoughBounds(part, reach * widthScale)),
                                 materials);
        parts_.emplace_back(holder);
    }
}

std::shared_ptr<const CollisionMesh> SplineMesh::SweepProfiles(const PathSpan& span) const {
    const int steps = std::max(1, RoundToInt(span.Length() / colliderStep));
    std::vector<Vec3> points;
    std::vector<uint32_t> indices;
    for (const Profile& profile : colliderProfiles) {
        const auto width = static_cast<uint32_t>(profile.size());
        for (int step = 0; step <= steps; ++step) {
            const SplineSample sample = span.At(span.Length() * step / steps);
            for (uint32_t i = 0; i < width; ++i) {
                const auto corner = static_cast<uint32_t>(points.size());
                points.push_back(sample.Beside(profile[i]));
                if (step == 0 || i == 0) continue;
                // Joins this corner to the row before with two triangles. In a first profile of 3
                // points, corner 4 has 1 behind it and adds 0, 3, 4 and 0, 4, 1.
                const uint32_t behind = corner - width;
                indices.insert(indices.end(), {behind - 1, corner - 1, corner, behind - 1, corner, behind});
            }
        }
    }
    return std::make_shared<CollisionMesh>(std::move(points), std::move(indices));
}

}  // namespace vantorq
