/*
 * Gathers shapes into the vertices, sections, bounds and blend shapes of one mesh. Flat shapes go
 * through Polygon; boxy and round ones mostly become rings of points, which AddSkin joins with
 * faces. Both place their vertices with MakeVertex and end in AddVertex and AddTriangle. Paint,
 * Smooth and Section hold for the shapes added after them, while At changes the placement only for
 * the shapes in its callback. Finish comes last: it works out the bounds and blend offsets and
 * empties the vertices, sections and blend shapes, but keeps the settings.
 */
#include "engine/render/mesh/MeshBuilder.h"

#include <numeric>
#include <utility>

#include "engine/render/pictures/Bitmap.h"

namespace vantorq {
namespace {

Vec3 Centroid(const Ring& ring) {
    return std::accumulate(ring.begin(), ring.end(), Vec3()) / static_cast<float>(ring.size());
}

/// The normal of a polygon, as long as twice its area.
Vec3 AreaVector(const Ring& corners) {
    // Sums a fan of triangles from the first corner. Those that a concave outline turns backwards
    // subtract themselves. A unit square gives 1 + 1 = 2.
    Vec3 sum;
    for (size_t i = 2; i < corners.size(); ++i) sum += cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum;
}

/// Zero only for a vector of no length: the faces of small details have tiny areas.
Vec3 Direction(Vec3 v) {
    const float length = Length(v);
    return length > 1e-9f ? v / length : Vec3();
}

/// About the +z of `facing`. An even count of sides puts a flat side, not a corner, on top.
Ring Circle(Vec3 center, Quat facing, float radius, int sides) {
    Ring ring(sides);
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * kPi * (i + 0.5f) / sides;
        ring[i] = center + facing * Vec3(std::sin(angle), std::cos(angle), 0) * radius;
    }
    return ring;
}

Quat Facing(Vec3 direction) {
    // The up direction must not run along the one faced, so within about 8 degrees of the vertical
    // forward takes its place.
    return LookRotation(direction, std::abs(Direction(direction).y) > 0.99f ? kForward : kUp);
}

// Twice the signed area of the triangle, positive when it runs anticlockwise: (0,0), (1,0), (0,1)
// gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts an anticlockwise outline into triangles by clipping its ears.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> outline) {
    std::vector<std::array<Vec2, 3>> triangles;
    // `misses` counts the corners refused since the last cut. Once it reaches the number left, a
    // whole round has found no ear, and the loop ends with the rest uncut instead of running
    // forever.
    for (size_t i = 0, misses = 0; outline.size() >= 3 && misses < outline.size(); ++i) {
        const size_t count = outline.size();
        i %= count;
        const Vec2 a = outline[(i + count - 1) % count], b = outline[i], c = outline[(i + 1) % count];
        const auto isInside = [&](Vec2 p) {
            // Points equal to a corner of the ear do not block it, so its own corners pass, as do
            // repeats of them elsewhere in the outline.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        if (Turn(a, b, c) < 0 || std::ranges::any_of(outline, isInside)) {
            ++misses;
            continue;
        }
        triangles.push_back({a, b, c});
        outline.erase(outline.begin() + i);
        misses = 0;
    }
    return triangles;
}

/// The faces between the rings of a loft, each named by the ring and point at which it begins.
class Skin {
public:
    // A closed ring of 8 points has 8 columns, the last joining back to the first; an open one has
    // 7. The first ring sets the count for all of them.
    Skin(const std::vector<Ring>& rings, bool closed)
        : rows(static_cast<int>(rings.size()) - 1),
          columns(static_cast<int>(rings[0].size()) - (closed ? 0 : 1)),
          rings_(rings),
          closed_(closed) {}

    Vec3 Point(int ring, int point) const { return rings_[ring][point % rings_[ring].size()]; }

    Vec3 FaceArea(int row, int column) const {
        // The cross product of the diagonals is as long as twice the area. It still gives a normal
        // when one edge has shrunk to a point, as at the tip of a cone.
        return cross(Point(row + 1, column + 1) - Point(row, column), Point(row, column + 1) - Point(row + 1, column));
    }

    /// The mean normal of those faces round a point that lie within the crease angle of `normal`.
    Vec3 SmoothNormal(int ring, int point, Vec3 normal, float creaseCosine) const {
        // Up to four faces meet here, fewer at the first and last ring or at an open edge. They
        // are added as unit vectors, so a large face counts no more than a small one.
        Vec3 sum;
        for (int row = std::max(ring - 1, 0); row <= std::min(ring, rows - 1); ++row) {
            for (int column = point - 1; column <= point; ++column) {
                if (!closed_ && (column < 0 || column >= columns)) continue;
                const Vec3 other = Direction(FaceArea(row, (column + columns) % columns));
                if (dot(other, normal) >= creaseCosine) sum += other;
            }
        }
        return Direction(sum);
    }

    /// By the sign of the volume that the skin and its caps enclose.
    bool IsInsideOut() const {
        const Vec3 origin = Centroid(rings_.front());
        // Adds up pyramids from the first ring's centre to each face, so the first cap, which
        // holds that centre, adds nothing. The last ring winds against its outward cap, hence the
        // minus. The sum is six times the volume, but only its sign matters.
        float volume = -dot(Centroid(rings_.back()) - origin, AreaVector(rings_.back()));
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                volume += dot((Point(row, column) + Point(row + 1, column + 1)) * 0.5f - origin, FaceArea(row, column));
            }
        }
        return volume < 0;
    }

    const int rows, columns;

private:
    const std::vector<Ring>& rings_;
    bool closed_;
};

}  // namespace

MeshBuilder& MeshBuilder::Paint(Surface surface) {
    surface_ = surface;
    return *this;
}

// At zero or below, each face of a skin keeps its own flat normal.
MeshBuilder& MeshBuilder::Smooth(float creaseAngle) {
    creaseAngle_ = creaseAngle;
    return *this;
}

MeshBuilder& MeshBuilder::Section(int index) {
    section_ = index;
    return *this;
}

MeshBuilder& MeshBuilder::At(const Mat4& placement, const Shapes& shapes) {
    const auto outer = std::tuple(placement_, normalPlacement_, mirrored_);
    placement_ *= placement;
    // The inverse transpose keeps normals upright to their faces under uneven scales. It needs a
    // placement that flattens no axis.
    normalPlacement_ = glm::transpose(glm::inverse(glm::mat3(placement_)));
    // Taken from the whole placement, so a mirror within a mirror cancels out.
    mirrored_ = glm::determinant(glm::mat3(placement_)) < 0;
    shapes();
    std::tie(placement_, normalPlacement_, mirrored_) = outer;
    return *this;
}

MeshBuilder& MeshBuilder::At(Vec3 position, Vec3 euler, Vec3 scale, const Shapes& shapes) {
    return At(Compose(position, FromEuler(euler), scale), shapes);
}

// Runs `shapes` twice, once as it is and once reflected in x, so the callback must add the same
// shapes each time.
MeshBuilder& MeshBuilder::Mirrored(const Shapes& shapes) {
    shapes();
    return At({}, {}, {-1, 1, 1}, shapes);
}

MeshBuilder& MeshBuilder::Around(Vec3 axis, int count, const Shapes& shapes) {
    for (int i = 0; i < count; ++i) At(glm::mat4_cast(AngleAxis(360.f * i / count, axis)), shapes);
    return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 tiles) {
    const size_t first = data_.vertices.size();
    Polygon({a, b, c, d});
    const Vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Polygon adds no vertices for a quad without area, and then there is nothing to set.
    for (size_t i = first; i < data_.vertices.size(); ++i) data_.vertices[i].uv = corners[i - first] * tiles;
    return *this;
}

MeshBuilder& MeshBuilder::GradientQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color far) {
    const size_t first = data_.vertices.size();
    Quad(a, b, c, d);
    // The last two vertices are c and d, so the colour fades from the edge ab to cd.
    for (size_t i = first + 2; i < data_.vertices.size(); ++i) data_.vertices[i].color = ToPixel(far);
    return *this;
}

MeshBuilder& MeshBuilder::Polygon(const Ring& corners) {
    const Vec3 normal = Direction(AreaVector(corners));
    if (normal == Vec3()) return *this;

    const auto first = static_cast<uint32_t>(data_.vertices.size());
    for (Vec3 corner : corners) AddVertex(MakeVertex(corner, normal, {}, surface_));
    // A fan, which suits convex outlines: four corners give (0, 1, 2) and (0, 2, 3).
    for (uint32_t i = 2; i < corners.size(); ++i) AddTriangle(first, first + i - 1, first + i);
    return *this;
}

MeshBuilder& MeshBuilder::Plane(Vec3 center, Vec2 size, Vec2 tiles) {
    const Vec3 x = kRight * size.x / 2.f, z = kForward * size.y / 2.f;
    return Quad(center - x + z, center + x + z, center + x - z, center - x - z, tiles);
}

MeshBuilder& MeshBuilder::Disc(Vec3 center, Vec3 normal, float radius, int sides) {
    // Circle's points wind so that their area vector runs against the facing, so the circle faces
    // away for the disc to face along `normal`.
    return Polygon(Circle(center, Facing(-normal), radius, sides));
}

// The scale and shift apply to the top alone. A top scale of zero makes a pyramid: Polygon drops
// the top, and AddTriangle drops the half of each side that has lost its edge.
MeshBuilder& MeshBuilder::TaperedBox(Vec3 center, Vec3 size, Vec2 topScale, Vec2 topShift) {
    const Vec3 half = glm::abs(size) / 2.f;
    const auto level = [&](Vec3 offset, Vec2 scale) {
        const Vec3 middle = center + offset, x = kRight * half.x * scale.x, z = kForward * half.z * scale.y;
        return std::array{middle - x + z, middle + x + z, middle + x - z, middle - x - z};
    };
    const auto top = level({topShift.x, half.y, topShift.y}, topScale), bottom = level({0, -half.y, 0}, Vec2(1));

    for (int i = 0; i < 4; ++i) Quad(top[(i + 1) % 4], top[i], bottom[i], bottom[(i + 1) % 4]);
    return Quad(top[0], top[1], top[2], top[3]).Quad(bottom[3], bottom[2], bottom[1], bottom[0]);
}

MeshBuilder& MeshBuilder::BevelBox(Vec3 center, Vec3 size, float bevel) {
    // Size 2 with a bevel of 0.1 gives an outer reach of 1 and an inner of 0.9. A bevel beyond
    // half the size stops at the middle.
    const Vec3 outer = glm::abs(size) / 2.f, inner = glm::max(outer - bevel, 0.f);
    const auto level = [&](float y, Vec3 reach) {
        Ring ring{{inner.x, y, reach.z},   {reach.x, y, inner.z},   {reach.x, y, -inner.z}, {inner.x, y, -reach.z},
                  {-inner.x, y, -reach.z}, {-reach.x, y, -inner.z}, {-reach.x, y, inner.z}, {-inner.x, y, reach.z}};
        for (Vec3& point : ring) point += center;
        return ring;
    };
    return Loft({level(-outer.y, inner), level(-inner.y, outer), level(inner.y, outer), level(outer.y, inner)});
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides) {
    return Cone(from, to, radius, radius, sides);
}

MeshBuilder& MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    const Quat facing = Facing(to - from);
    return Loft({Circle(from, facing, fromRadius, sides), Circle(to, facing, toRadius, sides)});
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int sides) {
    const int bands = std::max(sides / 2, 2);
    std::vector<Vec2> profile{{0, -1}};
    for (int i = 1; i < bands; ++i) profile.emplace_back(std::sin(kPi * i / bands), -std::cos(kPi * i / bands));
    profile.emplace_back(0, 1);
    return At(center, {}, radii, [&] { Lathe(profile, sides); });
}

MeshBuilder& MeshBuilder::Torus(Vec3 center, float radius, float thickness, int sides, int tubeSides) {
    std::vector<Vec2> profile;
    // The last point repeats the first, since Lathe does not join its ends. Starting on the inside
    // and passing the bottom makes the outer side climb, as Lathe needs to face it outwards.
    for (int i = 0; i <= tubeSides; ++i) {
        const float angle = 2 * kPi * i / tubeSides;
        profile.emplace_back(radius - thickness * std::cos(angle), -thickness * std::sin(angle));
    }
    return At(center, [&] { Lathe(profile, sides); });
}

MeshBuilder& MeshBuilder::Tube(const Ring& path, float radius, int sides) {
    if (path.size() < 2) return *this;
    std::vector<Ring> rings;
    Quat facing = Facing(path[1] - path[0]);
    for (size_t i = 0; i < path.size(); ++i) {
        // At either end one neighbour is the point itself and adds no direction. Between them the
        // two segments count equally, so the ring halves the bend.
        const Vec3 before = path[i > 0 ? i - 1 : i], after = path[std::min(i + 1, path.size() - 1)];
        // Carrying the last ring's up along keeps the pipe from twisting.
        facing = LookRotation(Direction(path[i] - before) + Direction(after - path[i]), facing * kUp);
        rings.push_back(Circle(path[i], facing, radius, sides));
    }
    return Loft(rings);
}

// Faces point away from the axis where the profile climbs and towards it where it descends, so an
// outer wall has to run from bottom to top. Ends are left uncapped.
MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides) {
    if (profile.size() < 2) return *this;
    const Quat upright = Facing(kUp);
    std::vector<Ring> rings;
    for (Vec2 point : profile) rings.push_back(Circle(kUp * point.y, upright, point.x, sides));
    AddSkin(rings, {}, false);
    return *this;
}

MeshBuilder& MeshBuilder::Extrude(std::vector<Vec2> outline, float depth) {
    if (outline.size() < 3) return *this;
    float area = 0;
    for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    // Triangulate and the skin below both rely on an anticlockwise outline.
    if (area < 0) std::ranges::reverse(outline);

    const float z = std::abs(depth) / 2;
    std::vector<Ring> rings(2);
    for (Vec2 point : outline) {
        rings[0].emplace_back(point, -z);
        rings[1].emplace_back(point, z);
    }
    // Anticlockwise rings stacked towards +z give faces that point inwards, so the skin is turned
    // over.
    AddSkin(rings, {}, true);
    for (const auto& [a, b, c] : Triangulate(std::move(outline))) {
        Triangle({a, z}, {b, z}, {c, z}).Triangle({c, -z}, {b, -z}, {a, -z});
    }
    return *this;
}

MeshBuilder& MeshBuilder::Loft(const std::vector<Ring>& rings, const LoftOptions& options) {
    if (rings.size() < 2 || rings[0].size() < 2) return *this;
    // An open sheet encloses no volume to judge by, so it keeps the side its rings give it.
    const bool insideOut = options.closed && Skin(rings, true).IsInsideOut();
    AddSkin(rings, options, insideOut);
    if (options.closed && options.capped) {
        Ring first = rings.front(), last = rings.back();
        // The end rings wind alike, so one must be reversed for both caps to face outwards.
        std::ranges::reverse(insideOut ? first : last);
        Polygon(first).Polygon(last);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh, Color tint) {
    const MeshData& other = mesh.Data();
    const auto first = static_cast<uint32_t>(data_.vertices.size());
    for (Vertex vertex : other.vertices) {
        vertex.position = placement_ * Vec4(vertex.position, 1);
        vertex.normal = Direction(normalPlacement_ * vertex.normal);
        if (tint != kWhite) {
            // The vertex's own tint value sets how much of the tint it takes. At 255 a red of 200
            // under a tint of 0.5 becomes 100; at 0 it stays 200.
            const Vec4 factor = Lerp(Vec4(1), Vec4(tint.r, tint.g, tint.b, tint.a), vertex.finish.z / 255.f);
            vertex.color = glm::clamp(Vec4(vertex.color) * factor, 0.f, 255.f);
        }
        AddVertex(vertex);
    }
    // The other mesh's sections all join the current one, and its blend shapes are left behind.
    for (const auto& indices : other.sections) {
        for (size_t i = 0; i < indices.size(); i += 3) {
            AddTriangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
        }
    }
    return *this;
}

// Called only in Finish, for all the vertices at their placed positions, so whatever `offset`
// captures must last until then.
MeshBuilder& MeshBuilder::BlendShape(std::function<Vec3(Vec3)> offset) {
    blendShapes_.push_back(std::move(offset));
    return *this;
}

MeshData MeshBuilder::Finish() {
    MeshData data = std::exchange(data_, {});
    // Starting from a real vertex keeps the origin out of the box unless the mesh reaches it.
    if (!data.vertices.empty()) data.bounds = {data.vertices[0].position, data.vertices[0].position};
    for (const Vertex& vertex : data.vertices) {
        data.bounds = {glm::min(data.bounds.min, vertex.position), glm::max(data.bounds.max, vertex.position)};
        data.glossy |= vertex.finish.x > 0;
    }
    for (const auto& offset : std::exchange(blendShapes_, {})) {
        auto& offsets = data.blendShapes.emplace_back();
        for (const Vertex& vertex : data.vertices) offsets.push_back(offset(vertex.position));
    }
    return data;
}

Vertex MeshBuilder::MakeVertex(Vec3 position, Vec3 normal, Vec2 uv, const Surface& surface) const {
    return {placement_ * Vec4(position, 1), Direction(normalPlacement_ * normal), uv, ToPixel(surface.color),
            ToPixel({surface.gloss, surface.glow, surface.tint, 0})};
}

uint32_t MeshBuilder::AddVertex(const Vertex& vertex) {
    data_.vertices.push_back(vertex);
    return static_cast<uint32_t>(data_.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const auto position = [this](uint32_t index) { return data_.vertices[index].position; };
    // Faces that shrink to a point at a tip or pole leave such triangles behind.
    if (position(a) == position(b) || position(b) == position(c) || position(c) == position(a)) return;

    if (mirrored_) std::swap(b, c);
    // Lower sections that have no triangles stay empty but keep their place, so section numbers
    // still match the materials.
    if (data_.sections.size() <= section_) data_.sections.resize(section_ + 1);
    data_.sections[section_].insert(data_.sections[section_].end(), {a, b, c});
}

void MeshBuilder::AddSkin(const std::vector<Ring>& rings, const LoftOptions& options, bool insideOut) {
    const Skin skin(rings, options.closed);
    const float creaseCosine = std::cos(Radians(creaseAngle_));
    // The vertex last made at each point, which the next face there shares if it would make the same one.
    std::vector<std::optional<uint32_t>> made((skin.rows + 1) * (skin.columns + 1));

    for (int row = 0; row < skin.rows; ++row) {
        for (int column = 0; column < skin.columns; ++column) {
            const Vec3 faceNormal = Direction(skin.FaceArea(row, column));
            if (faceNormal == Vec3()) continue;
            const Surface surface = options.surface ? options.surface(row, column) : surface_;

            const auto corner = [&](int ring, int point) {
                const Vec3 normal =
                    creaseAngle_ > 0 ? skin.SmoothNormal(ring, point, faceNormal, creaseCosine) : faceNormal;
                const Vec2 uv = Vec2(point, ring) / Vec2(skin.columns, skin.rows);
                const Vertex vertex = MakeVertex(skin.Point(ring, point), insideOut ? -normal : normal, uv, surface);
                std::optional<uint32_t>& index = made[ring * (skin.columns + 1) + point];
                // A crease or a change of surface makes the vertex differ, and the new one then
                // takes the old one's place for the faces that follow.
                if (!index || data_.vertices[*index] != vertex) index = AddVertex(vertex);
                return *index;
            };
            std::array quad{corner(row, column), corner(row + 1, column), corner(row + 1, column + 1),
                            corner(row, column + 1)};
            // Swapping two opposite corners reverses both triangles.
            if (insideOut) std::swap(quad[1], quad[3]);
            AddTriangle(quad[0], quad[1], quad[2]);
            AddTriangle(quad[0], quad[2], quad[3]);
        }
    }
}

}  // namespace vantorq
