#pragma once

#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/mesh/Mesh.h"

namespace vantorq {

/// What a face is made of. It is stored in the vertices, so one draw can hold paint, glass, rubber and lamps.
struct Surface {
    Color color;
    /// 0 is matt; 1 has a full highlight and mirrors the sky. A mesh with any gloss costs more for each pixel.
    float gloss = 0;
    /// 1 shows the colour as it is, whatever the light: lamps, windows at night.
    float glow = 0;
    /// How much of the material's colour and emission the face takes.
    float tint = 1;
};

/// The points of one cross-section of a loft.
using Ring = std::vector<Vec3>;

struct LoftOptions {
    /// A closed loft joins each ring's last point to its first, and turns its faces outward by itself. An open one is a
    /// sheet, which faces up when its rings follow each other along +z and their points run toward +x.
    bool closed = true;
    /// Fills the first and last ring of a closed loft; they must be convex.
    bool capped = true;
    /// The surface of the face that begins at that ring and point, in place of the current one.
    std::function<Surface(int ring, int point)> surface;
};

/// The modelling kit: add shapes in the current surface, under the current placement.
///
///     mesh.Paint(Rgb(0x8a5a33)).Cylinder({0, 0, 0}, {0, 2, 0}, 0.3f);
///     mesh.At({0, 3, 0}, [&] { mesh.Paint(Rgb(0x3fae49)).Sphere({}, 1.5f); });
class MeshBuilder {
public:
    using Shapes = std::function<void()>;

    // What the following shapes are like.
    MeshBuilder& Paint(Surface surface);
    MeshBuilder& Paint(Color color, float gloss = 0) { return Paint(Surface{color, gloss}); }
    MeshBuilder& Glow(Color color) { return Paint(Surface{.color = color, .glow = 1}); }
    /// Faces of one round shape or loft that meet at less than this angle are shaded as one.
    MeshBuilder& Smooth(float creaseAngle = 50);
    /// Every face is shaded by itself, as at the start.
    MeshBuilder& Flat() { return Smooth(0); }
    /// Which of the renderer's materials draws them; 0 at the start.
    MeshBuilder& Section(int index);

    // Placement. The calls nest, and a negative scale mirrors correctly.
    MeshBuilder& At(const Mat4& placement, const Shapes& shapes);
    MeshBuilder& At(Vec3 position, const Shapes& shapes) { return At(position, {}, shapes); }
    MeshBuilder& At(Vec3 position, Vec3 euler, const Shapes& shapes) { return At(position, euler, Vec3(1), shapes); }
    MeshBuilder& At(Vec3 position, Vec3 euler, Vec3 scale, const Shapes& shapes);
    /// As given, and again mirrored in x.
    MeshBuilder& Mirrored(const Shapes& shapes);
    /// `count` times, evenly turned about the axis.
    MeshBuilder& Around(Vec3 axis, int count, const Shapes& shapes);

    // Single faces, with their corners clockwise as seen from the front.
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c) { return Polygon({a, b, c}); }
    /// `a` shows the texture's top left corner; the texture repeats `tiles` times.
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 tiles = Vec2(1));
    /// The colour runs from the current one along a-b to `far` along c-d.
    MeshBuilder& GradientQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color far);
    /// Convex.
    MeshBuilder& Polygon(const Ring& corners);
    /// A level rectangle that faces up; `size` is along x and z.
    MeshBuilder& Plane(Vec3 center, Vec2 size, Vec2 tiles = Vec2(1));
    MeshBuilder& Disc(Vec3 center, Vec3 normal, float radius, int sides = 12);

    // Solids.
    MeshBuilder& Box(Vec3 center, Vec3 size) { return TaperedBox(center, size, Vec2(1)); }
    /// A box whose top is scaled and shifted in x and z: roofs, wedges, mesas.
    MeshBuilder& TaperedBox(Vec3 center, Vec3 size, Vec2 topScale, Vec2 topShift = {});
    MeshBuilder& BevelBox(Vec3 center, Vec3 size, float bevel);
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, int sides = 8);
    MeshBuilder& Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius = 0, int sides = 8);
    MeshBuilder& Sphere(Vec3 center, float radius, int sides = 8) { return Ellipsoid(center, Vec3(radius), sides); }
    MeshBuilder& Ellipsoid(Vec3 center, Vec3 radii, int sides = 8);
    /// Lying level.
    MeshBuilder& Torus(Vec3 center, float radius, float thickness, int sides = 12, int tubeSides = 6);
    /// A pipe along a path.
    MeshBuilder& Tube(const Ring& path, float radius, int sides = 6);
    /// Turns a profile of (radius, height) points about y. Faces look outward where the profile rises, and up where it
    /// runs toward the axis. It has no caps: end on radius 0 to close it.
    MeshBuilder& Lathe(const std::vector<Vec2>& profile, int sides = 12);
    /// An outline in x and y, which may be concave, made `depth` thick about z = 0.
    MeshBuilder& Extrude(std::vector<Vec2> outline, float depth);
    /// A skin over rings of equal point count. The texture spans it once, u along a ring.
    MeshBuilder& Loft(const std::vector<Ring>& rings, const LoftOptions& options = {});
    /// A copy of a finished mesh in the current section, for batching. `tint` stands in for its material's colour.
    MeshBuilder& Append(const Mesh& mesh, Color tint = kWhite);

    /// Adds the next blend shape: `offset` says how far a point of the finished mesh moves at full weight.
    MeshBuilder& BlendShape(std::function<Vec3(Vec3 position)> offset);

    /// These two hand over what was built and leave the builder empty.
    MeshData Finish();
    MeshPtr Build() { return std::make_shared<Mesh>(Finish()); }

private:
    Vertex MakeVertex(Vec3 position, Vec3 normal, Vec2 uv, const Surface& surface) const;
    uint32_t AddVertex(const Vertex& vertex);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void AddSkin(const std::vector<Ring>& rings, const LoftOptions& options, bool insideOut);

    MeshData data_;
    std::vector<std::function<Vec3(Vec3)>> blendShapes_;
    Surface surface_;
    float creaseAngle_ = 0;
    size_t section_ = 0;
    Mat4 placement_{1};
    glm::mat3 normalPlacement_{1};
    bool mirrored_ = false;
};

}  // namespace vantorq
