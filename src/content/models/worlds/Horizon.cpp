/*
 * Builds the distant skyline as two rings of flat silhouettes around the origin. The skyline's
 * form selects ranges for width, height and gap, and AddRidge walks round the circle drawing
 * shapes from them. Each shape fades from its top colour to the fog colour at its foot.
 */
#include "content/models/worlds/Horizon.h"

#include "content/models/worlds/World.h"
#include "engine/core/Random.h"
#include "engine/render/Environment.h"
#include "engine/render/mesh/MeshBuilder.h"

namespace vantorq {
namespace {

constexpr float kRadius = 300;

/// The ranges from which a form's silhouettes are drawn. Widths and gaps are degrees round the ring.
struct Silhouettes {
    // Each pair is a minimum in x and a maximum in y. A negative gap makes neighbours overlap.
    Vec2 width, height, gap;
    /// The share of the width that the top takes.
    float top;
};

Silhouettes SilhouettesOf(Skyline::Form form) {
    switch (form) {
        case Skyline::Form::Towers: return {{2, 4}, {20, 62}, {0, 1}, 1};
        case Skyline::Form::Mesas: return {{9, 18}, {18, 40}, {0, 5}, 0.6f};
        case Skyline::Form::Stacks: return {{1, 5}, {14, 48}, {0, 2}, 0.75f};
        case Skyline::Form::Hills: return {{18, 32}, {26, 52}, {-12, -6}, 0.12f};
        case Skyline::Form::Islands: break;
    }
    return {{10, 20}, {10, 24}, {4, 18}, 0.2f};
}

void AddRidge(MeshBuilder& mesh, const Silhouettes& shapes, Rng& rng, float radius, float scale, Color top, Color fog) {
    const auto at = [&](float angle, float height) { return AngleAxis(angle, kUp) * Vec3(0, height, radius); };
    // Width plus gap must stay positive or the loop never ends; for Hills the least step is 18 -
    // 12 = 6 degrees. The last shape may run past 360 and overlap the first.
    for (float angle = 0; angle < 360;) {
        const float width = rng.Range(shapes.width.x, shapes.width.y);
        const float height = rng.Range(shapes.height.x, shapes.height.y) * scale;
        // A width of 10 with a top share of 0.6 gives an inset of 2, so the top spans 2 to 8.
        const float inset = width * (1 - shapes.top) / 2;
        mesh.Paint(top).GradientQuad(at(angle + inset, height), at(angle + width - inset, height), at(angle + width, 0),
                                     at(angle, 0), fog);
        angle += width + rng.Range(shapes.gap.x, shapes.gap.y);
    }
}

}  // namespace

MeshPtr HorizonMesh(const Skyline& skyline, const Lighting& lighting) {
    return Mesh::From([skyline, lighting](MeshBuilder& mesh) {
        const Color fog = lighting.fogColor;
        const Color lit = skyline.color * Lerp(lighting.skyAmbient, kWhite, 0.4f);
        // The fixed seed keeps the outline repeatable. Both ridges share the generator, so the
        // second continues the sequence instead of copying the first.
        Rng rng(7);
        // The farther ring is taller, to show above the nearer one, and closer to the fog colour,
        // to look more distant.
        AddRidge(mesh, SilhouettesOf(skyline.form), rng, kRadius + 14, 1.35f, Lerp(fog, lit, 0.25f), fog);
        AddRidge(mesh, SilhouettesOf(skyline.form), rng, kRadius, 0.85f, Lerp(fog, lit, 0.48f), fog);
    });
}

}  // namespace vantorq
