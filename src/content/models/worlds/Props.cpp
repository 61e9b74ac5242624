/*
 * Builds small models out of boxes, lathed profiles and single triangles, all written into the
 * caller's MeshBuilder. The plain shapes, such as panes, blocks, shafts and lumps, set no colour
 * and take whatever was painted last, so a caller paints first and then calls them; the whole
 * models paint for themselves. Chance enters only through the Rng that is passed in. Trunks, posts
 * and blocks begin below y = 0, so that they stay rooted where the ground slopes.
 */
#include "content/models/worlds/Props.h"

namespace vantorq {
namespace props {
namespace {

constexpr std::array kLeaves{Rgb(0x4fc04a), Rgb(0x37a94a), Rgb(0x7bd044), Rgb(0x2f9e57)};

}  // namespace

void Pane(MeshBuilder& mesh, Vec3 center, Vec2 size) {
    const Vec3 right = kRight * (size.x / 2), up = kUp * (size.y / 2);
    mesh.Quad(center - right + up, center + right + up, center + right - up, center - right - up);
}

void Block(MeshBuilder& mesh, Vec3 foot, Vec3 size) {
    // For size.y = 6 the centre lies at 2 and the height is 8, so the box runs from -2 to 6: the
    // top stays where the caller wants it and only the foot goes deeper.
    constexpr float kFooting = 2;
    mesh.Box(foot + kUp * ((size.y - kFooting) / 2), size + kUp * kFooting);
}

void Roof(MeshBuilder& mesh, Vec3 foot, Vec3 size) {
    mesh.TaperedBox(foot + kUp * (size.y / 2), size, {0.02f, 1});
}

void Shaft(MeshBuilder& mesh, Vec3 foot, float height, float footRadius, float topRadius, int sides) {
    mesh.At(foot, [&] { mesh.Lathe({{footRadius, 0}, {topRadius, height}}, sides); });
}

void Lump(MeshBuilder& mesh, Vec3 center, Vec3 radii, int sides) {
    // The unit profile is widest below its middle, at y = -0.35. Scaling by `radii` makes the lump
    // reach radii.y above and below `center`.
    mesh.At(center, {}, radii, [&] { mesh.Lathe({{0, -1}, {1, -0.35f}, {0.8f, 0.55f}, {0, 1}}, sides); });
}

// A model's -x side faces the road, so the +x wall is left out. `wall` draws with y = 0 at the
// foot, and gets size.z as its width on the -x side and size.x on the two ends.
void OnWalls(MeshBuilder& mesh, Vec3 size, const std::function<void(float width)>& wall) {
    // Holds the drawing just off the wall, as two faces in one plane would flicker.
    constexpr float kProud = 0.08f;
    mesh.At({0, 0, -size.z / 2 - kProud}, [&] { wall(size.x); });
    mesh.At({-size.x / 2 - kProud, 0, 0}, {0, 90, 0}, [&] { wall(size.z); });
    mesh.At({0, 0, size.z / 2 + kProud}, {0, 180, 0}, [&] { wall(size.x); });
}

// Needs an even number of gores: with an odd one the first and the last, which touch, would share
// a colour.
void Striped(MeshBuilder& mesh, const std::vector<Vec2>& profile, Color color, int gores) {
    const auto at = [&](int gore, Vec2 point) {
        return AngleAxis(360.f * gore / gores, kUp) * Vec3(0, point.y, point.x);
    };
    for (int gore = 0; gore < gores; ++gore) {
        mesh.Paint(gore % 2 == 0 ? color : kWhite);
        for (size_t i = 1; i < profile.size(); ++i) {
            const Vec2 low = profile[i - 1], high = profile[i];
            mesh.Triangle(at(gore, low), at(gore + 1, low), at(gore, high));
            // Where the profile closes on the axis, as the balloon's does at {0, 13}, the two
            // upper corners coincide and this triangle would have no area.
            if (high.x > 0) mesh.Triangle(at(gore + 1, low), at(gore + 1, high), at(gore, high));
        }
    }
}

void Shade(MeshBuilder& mesh, Color ground, float radius) {
    mesh.Paint(ground.Shaded(0.78f)).Disc({0, 0.12f, 0}, kUp, radius, 6);
}

void Tree(MeshBuilder& mesh, Color leaves) {
    Shaft(mesh.Paint(Rgb(0x8a5a36)), {0, -0.5f, 0}, 3.2f, 0.42f, 0.28f, 4);
    Lump(mesh.Paint(leaves), {0, 4.4f, 0}, {2.2f, 2.4f, 2.2f});
}

void LeafyTree(MeshBuilder& mesh, Rng& rng) {
    Shade(mesh, Rgb(0x72c850), 2);
    Tree(mesh, rng.Pick(kLeaves));
}

void Cypress(MeshBuilder& mesh, Rng& rng) {
    mesh.Paint(rng.Pick(kLeaves)).Lathe({{0.4f, 0}, {1.3f, 2.2f}, {0, 8.5f}}, 6);
}

void FlowerBox(MeshBuilder& mesh, Rng& rng) {
    mesh.Paint(Rgb(0xc98f55)).Box({0, 0.5f, 0}, {1.1f, 1, 4.2f});
    // The colour is picked once, before the loop, so the three flowers in a box match.
    mesh.Paint(kLeaves[0]).TaperedBox({0, 1.25f, 0}, {1.3f, 0.5f, 4.4f}, {0.7f, 0.92f}).Paint(rng.Pick(kBright));
    for (float z : {-1.4f, 0.f, 1.4f})
        mesh.At({0, 1.5f, z}, [&] { mesh.Lathe({{0.2f, 0}, {0.5f, 0.3f}, {0, 0.55f}}, 4); });
}

void HotAirBalloon(MeshBuilder& mesh, Rng& rng) {
    mesh.At({0, rng.Range(24.f, 40.f), 0}, [&] {
        Striped(mesh, {{0.8f, 2}, {4.6f, 7.5f}, {4.2f, 11}, {0, 13}}, rng.Pick(kBright));
        mesh.Paint(Rgb(0x9a6a3c)).Box({0, 0.6f, 0}, {1.6f, 1.3f, 1.6f});
    });
}

void Palm(MeshBuilder& mesh, Rng& rng) {
    const Vec3 crown{rng.Range(0.5f, 1.6f), 7.5f, 0};
    mesh.Paint(Rgb(0xa9774a)).Cone({0, -0.5f, 0}, crown, 0.42f, 0.24f, 4);
    mesh.Paint(Rgb(0x35b553)).At(crown, [&] {
        mesh.Around(kUp, 6, [&] {
            const Vec3 root{0, 0, 0}, left{-0.8f, 0.7f, 1.9f}, tip{0, -0.9f, 4}, right{0.8f, 0.7f, 1.9f};
            mesh.Triangle(root, left, right).Triangle(left, tip, right);
            // The same two triangles wound the other way, so that a leaf shows from below as well
            // as from above.
            mesh.Triangle(root, right, left).Triangle(left, right, tip);
        });
    });
}

void Rock(MeshBuilder& mesh, Rng& rng, Color color) {
    const float height = rng.Range(0.9f, 1.8f);
    Lump(mesh.Paint(color.Shaded(rng.Range(0.88f, 1.05f))), {0, 0.4f, 0}, {1.7f, height, 1.2f}, 5);
}

void StreetLamp(MeshBuilder& mesh, Color color) {
    Shaft(mesh.Paint(color), {0, -0.3f, 0}, 8.3f, 0.2f, 0.13f, 4);
    mesh.Box({-1.3f, 8, 0}, {2.9f, 0.2f, 0.3f});
    // The lamp spans 7.72 to 7.92 and the arm starts at 7.9, so the two overlap slightly and leave
    // no gap.
    mesh.Glow(Rgb(0xfff3bd)).Box({-2.2f, 7.82f, 0}, {1.1f, 0.2f, 0.5f});
}

void Billboard(MeshBuilder& mesh, Rng& rng) {
    constexpr std::array kInks{Rgb(0xff4f7b), Rgb(0x22b8f0), Rgb(0x8d5cf6), Rgb(0x1fc98b)};
    Shaft(mesh.Paint(Rgb(0x59627a)), {0, -1, 0}, 8, 0.35f, 0.35f, 4);
    mesh.Paint(kWhite).Box({0, 9, 0}, {8, 4.4f, 0.5f});
    // Picked outside the loop so that both faces carry the same ink.
    const Color ink = rng.Pick(kInks);
    for (float yaw : {0.f, 180.f}) {
        mesh.At({0, 9, 0}, {0, yaw, 0}, [&] {
            // The board's face is at -0.25; the ink lies at -0.3 and the shapes on it at -0.4,
            // each layer clear of the one behind.
            Pane(mesh.Glow(ink), {0, 0, -0.3f}, {7.4f, 3.8f});
            mesh.Glow(Rgb(0xffe45c)).Disc({-2.1f, 0, -0.4f}, -kForward, 1.2f, 8);
            Pane(mesh.Glow(kWhite), {1.4f, 0.6f, -0.4f}, {3.4f, 0.7f});
            Pane(mesh, {0.9f, -0.6f, -0.4f}, {2.4f, 0.5f});
        });
    }
}

void Container(MeshBuilder& mesh, Vec3 foot, Color color) {
    constexpr Vec3 kSize{3, 3, 8};
    mesh.Paint(color).Box(foot + kUp * (kSize.y / 2), kSize);
    mesh.Paint(color.Shaded(0.8f)).At(foot, [&] {
        OnWalls(mesh, kSize, [&](float width) {
            for (float share : {-0.25f, 0.25f}) Pane(mesh, {width * share, kSize.y / 2, 0}, {width * 0.3f, 2.3f});
        });
    });
}

}  // namespace props

}  // namespace vantorq
