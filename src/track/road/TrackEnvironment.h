#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorq {

class Spline;

/// Scenery that is tiled along a whole spline.
class TrackEnvironment : public Component {
public:
    /// The copies made of each template, each covering an equal share of the spline.
    int division = 0;
    /// Their roots carry a SplineMesh.
    std::vector<Template> spMeshPrefabs;

    void InitEnvironment(Spline& spline);
    /// Makes every spline mesh in a tree follow `spline`.
    static void AssignSplineComputer(const Node& tree, Spline& spline);

private:
    void RepeatSpawn();
};

/// A named piece of scenery whose meshes follow whatever spline it is loaded for.
struct LevelEnvironment {
    std::string name;
    Template environment;

    Node& Load(Spline& spline, Node* envParent) const;
};

}  // namespace vantorq
