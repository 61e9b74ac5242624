/*
 * Builds solids and small meshes from recipes and judges them by their triangles. Volume and
 * normals together show whether a solid is closed and faces outward, vertex colours show how
 * tinting works, and a counter shows when a shared mesh is really built.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh/MeshBuilder.h"

namespace vantorq {
namespace {

/// Calls `visit` with the three vertices of every triangle.
template <class Visit>
void EachTriangle(const MeshData& mesh, Visit visit) {
    // A section is a flat list of indices, three to a triangle.
    for (const auto& indices : mesh.sections) {
        for (size_t i = 0; i < indices.size(); i += 3) {
            visit(mesh.vertices[indices[i]], mesh.vertices[indices[i + 1]], mesh.vertices[indices[i + 2]]);
        }
    }
}

// The corners run counterclockwise seen from positive z. Lofting two of these in either order has
// to give a solid that faces outward.
Ring Square(float z) {
    return {{0, 0, z}, {1, 0, z}, {1, 1, z}, {0, 1, z}};
}

// A hole or a face turned inward changes the volume that the triangles enclose.
TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardAlsoWhenMirrored) {
    const struct {
        const char* name;
        float volume;
        Mesh::Recipe add;
    } cases[] = {
        {"box", 6,
         [](auto& m) {
             m.Box({}, {1, 2, 3});
         }},
        {"pyramid", 4,
         [](auto& m) {
             m.TaperedBox({}, {2, 3, 2}, {0, 0});
         }},
        {"bevelled box", 7.89f, [](auto& m) { m.BevelBox({}, Vec3(2), 0.1f); }},
        {"cylinder", 2 * kPi,
         [](auto& m) {
             m.Smooth().Cylinder({}, {0, 2, 0}, 1, 64);
         }},
        {"cone", kPi,
         [](auto& m) {
             m.Cone({}, {-3, 0, 0}, 1, 0, 64);
         }},
        {"sphere", 4 * kPi / 3, [](auto& m) { m.Smooth().Sphere({}, 1, 64); }},
        {"torus", kPi * kPi, [](auto& m) { m.Torus({}, 2, 0.5f, 64, 64); }},
        {"tube", 3 * kPi,
         [](auto& m) {
             m.Tube({{0, 0, 0}, {0, 1, 0}, {0, 3, 0}}, 1, 64);
         }},
        {"concave outline", 3,
         [](auto& m) {
             m.Extrude({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 1);
         }},
        {"loft", 2,
         [](auto& m) {
             m.Loft({Square(0), Square(2)});
         }},
        {"loft backwards", 2,
         [](auto& m) {
             m.Loft({Square(2), Square(0)});
         }},
    };
    for (const auto& solid : cases) {
        SCOPED_TRACE(solid.name);
        MeshBuilder builder;
        // The turn and the offset lie inside the mirroring, so they are mirrored too. The finished
        // mesh holds the solid and its mirror image, which is why the volume is halved below.
        builder.Mirrored([&] { builder.At({5, 3, 4}, {20, 30, 40}, [&] { solid.add(builder); }); });

        float volume = 0;
        int misledNormals = 0;
        EachTriangle(builder.Finish(), [&](const Vertex& a, const Vertex& b, const Vertex& c) {
            const Vec3 area = cross(b.position - a.position, c.position - a.position);
            // Adds the signed volume of the tetrahedron between the triangle and the origin. Over
            // a closed surface the parts outside the solid cancel out, wherever it stands, and a
            // triangle facing inward subtracts instead of adding.
            volume += dot(a.position, area) / 6;
            // Adds 1 when the stored normal points against the side that the winding faces. The
            // small margin lets triangles with almost no area pass.
            misledNormals += dot(area, a.normal) < -1e-6f;
        });
        // One percent allows for round shapes made of flat faces: a circle of 64 sides has about
        // 0.2 percent less area than a true one.
        EXPECT_NEAR(volume / 2, solid.volume, solid.volume * 0.01f);
        EXPECT_EQ(misledNormals, 0);
    }
}

TEST(MeshBuilder, AppendingTintsOnlyTheFacesThatTakeATint) {
    const MeshPtr model = Mesh::From([](MeshBuilder& mesh) {
        mesh.Paint(kWhite).Plane({}, {1, 1});
        mesh.Paint({.color = kWhite, .tint = 0}).Plane({}, {1, 1});
    });
    const MeshData batch = MeshBuilder().Append(*model, kRed).Finish();
    // The first plane takes the tint and turns from white to red. The last vertex belongs to the
    // second, whose tint of 0 keeps it white.
    EXPECT_EQ(batch.vertices.front().color, glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(batch.vertices.back().color, glm::u8vec4(255));
}

TEST(Mesh, ASharedMeshIsBuiltOnceAndOnlyWhenNeeded) {
    static int builds = 0;
    const auto crate = [] {
        return Mesh::Shared("Test crate", [](MeshBuilder& mesh) {
            ++builds;
            mesh.Box({}, Vec3(1));
        });
    };
    crate();
    EXPECT_EQ(builds, 0);
    // Two calls with the same name each report the 12 triangles of the box, yet the recipe runs
    // only for the first.
    EXPECT_EQ(crate()->TriangleCount() + crate()->TriangleCount(), 24);
    EXPECT_EQ(builds, 1);
}

}  // namespace
}  // namespace vantorq
