/*
 * Tiles scenery along a spline and binds its meshes to it. The copies are made first, because the
 * binding walks the tree and reaches only what is already there.
 */
#include "track/road/TrackEnvironment.h"

#include "engine/spline/SplineMesh.h"

namespace vantorq {

void TrackEnvironment::InitEnvironment(Spline& spline) {
    RepeatSpawn();
    AssignSplineComputer(node(), spline);
}

void TrackEnvironment::RepeatSpawn() {
    for (const Template& prefab : spMeshPrefabs) {
        for (int i = 0; i < division; ++i) {
            SplineMesh& mesh = *Instantiate(prefab, &node()).Get<SplineMesh>();
            // With a division of 4, the copy at index 1 covers 0.25 to 0.5 of the spline.
            mesh.SetClipRange(static_cast<double>(i) / division, static_cast<double>(i + 1) / division);
        }
    }
}

void TrackEnvironment::AssignSplineComputer(const Node& tree, Spline& spline) {
    // Inactive meshes are included, so they are already bound when switched on later.
    for (SplineMesh* mesh : tree.GetAllInChildren<SplineMesh>(Search::IncludeInactive)) mesh->SetSpline(&spline);
}

Node& LevelEnvironment::Load(Spline& spline, Node* envParent) const {
    Node& copy = Instantiate(environment, envParent);
    TrackEnvironment::AssignSplineComputer(copy, spline);
    return copy;
}

}  // namespace vantorq
