#pragma once

#include "engine/render/Environment.h"
#include "engine/render/mesh/Mesh.h"

namespace vantorq {

/// The sky above the horizon as an unlit mesh of radius 1 round the eye, to be drawn in its own order from both sides.
class SkyDome {
public:
    /// Rebuilt only when the sky, the fog's colour or the sun has changed.
    const MeshPtr& MeshFor(const Sky& sky, const Lighting& lighting);

private:
    struct Look {
        Sky sky;
        Color fog, sun;
        Vec3 sunAngles;

        bool operator==(const Look&) const = default;
    };

    static void Build(MeshBuilder& mesh, const Look& look);

    Look look_;
    MeshPtr mesh_;
};

}  // namespace vantorq
