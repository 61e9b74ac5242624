/*
 * Models an exhaust as a silencer, its inlet and one to four tail pipes. LayoutOf turns the style
 * into measures, PipePath turns those into the course of a pipe, and BuildExhaust draws the
 * result. ExhaustTip uses the same two functions, so the smoke follows any change to the measures.
 */
#include "content/models/parts/PartStyle.h"

namespace vantorq {
namespace {

/// A silencer and the tail pipes that leave it.
struct Layout {
    float radius, length;
    /// Where the pipes begin on the silencer's end, in x and y.
    std::vector<Vec2> pipes;
    /// Of each pipe, at its root and at its mouth.
    Vec2 pipeRadii;
    float pipeLength;
    /// Degrees by which the pipes kick up.
    float kick = 0;
    /// Squashes the silencer into an oval.
    float widthFactor = 1;
    bool finned = false;
};

/// Most of the silencer hides under the car.
constexpr float kSilencerEnd = -0.3f;

// One row for each family, in the order of PartStyle::family. The row is copied, since the step
// then lengthens the pipes by 0, 0.04 or 0.08.
Layout LayoutOf(const PartStyle& style) {
    static const Layout kLayouts[PartStyle::kFamilyCount] = {
        {0.15f, 0.48f, {{0, 0}}, {0.075f, 0.09f}, 0.2f},
        {0.18f, 0.5f, {{0, 0}}, {0.1f, 0.155f}, 0.24f},
        {0.15f, 0.48f, {{-0.1f, 0}, {0.1f, 0}}, {0.075f, 0.1f}, 0.26f, 0, 1.45f},
        {0.16f, 0.46f, {{-0.1f, 0}, {0.1f, 0}}, {0.08f, 0.105f}, 0.36f, 30, 1.4f},
        {0.21f, 0.48f, {{-0.1f, -0.06f}, {0.1f, -0.06f}, {0, 0.11f}}, {0.07f, 0.105f}, 0.3f},
        {0.22f, 0.48f, {{-0.09f, -0.09f}, {0.09f, -0.09f}, {-0.09f, 0.09f}, {0.09f, 0.09f}}, {0.07f, 0.1f}, 0.34f, 14},
        {0.15f, 0.46f, {{-0.15f, 0}, {0, 0}, {0.15f, 0}}, {0.06f, 0.115f}, 0.5f, 48, 1.7f},
        {0.21f, 0.55f, {{0, 0}}, {0.11f, 0.24f}, 0.3f, 0, 1, true},
    };
    Layout layout = kLayouts[style.family];
    layout.pipeLength += 0.04f * style.step;
    return layout;
}

Ring PipePath(const Layout& layout, Vec2 pipe) {
    constexpr float kSplay = 0.3f;
    // The root is sunk 0.05 into the silencer to hide the joint, and the knee is 0.08 behind its
    // end. The kick bends only what follows the knee.
    const Vec3 root{pipe, kSilencerEnd + 0.05f}, knee{pipe, kSilencerEnd - 0.08f};
    const Vec3 heading = FromEuler(layout.kick, 0, 0) * -kForward;
    // Pipes off the centre also spread, more so with a kick: at 48 degrees the factor is 0.3 +
    // 0.44, so a pipe at x 0.15 ends about 0.11 further out.
    return {root, knee, knee + heading * (layout.pipeLength - 0.08f) + Vec3(pipe * (kSplay + layout.kick / 110), 0)};
}

void AddSilencer(MeshBuilder& mesh, const PartStyle& style, const Layout& layout) {
    constexpr int kSides = 8;
    const float radius = layout.radius, length = layout.length;
    // Lays the lathe's axis along z, so that y = 0 is the rear end and the length runs forward
    // under the car. The width factor also stretches the bands and fins.
    mesh.At({0, 0, kSilencerEnd}, {90, 0, 0}, {layout.widthFactor, 1, 1}, [&] {
        mesh.Paint(style.paint).Lathe({{0, 0}, {radius, 0.04f}, {radius, length - 0.06f}, {0, length + 0.03f}}, kSides);
        for (int band = 1; band <= style.step; ++band) {
            // Spaces the bands evenly: two of them lie at a third and two thirds of the length.
            const float y = length * band / (style.step + 1);
            mesh.Paint(style.elite ? style.light : style.metal);
            mesh.Lathe({{radius + 0.008f, y - 0.03f}, {radius + 0.008f, y + 0.03f}}, kSides);
        }
        // Leaves only the lambda, so the inlet below is still built.
        if (!layout.finned && !style.elite) return;
        mesh.Paint(style.elite ? style.metal : style.paint).Around(kUp, 3, [&] {
            mesh.At({0, 0.14f, -radius - 0.06f}, {-90, 0, 0}, [&] {
                mesh.TaperedBox({}, {0.04f, 0.18f, 0.36f}, {1, 0.4f}, {0, -0.18f});
            });
        });
    });
    const float inlet = kSilencerEnd + length;
    mesh.Paint(style.metal).Tube({{0, 0, inlet - 0.03f}, {0, 0, inlet + 0.1f}, {0, 0.1f, inlet + 0.22f}}, 0.06f, 6);
}

}  // namespace

void BuildExhaust(MeshBuilder& mesh, const PartStyle& style) {
    constexpr Surface kEmber{.color = Rgb(0xff8a2a), .glow = 1};
    constexpr Surface kBlueHeat{.color = Rgb(0x1fb6ff), .glow = 1};
    const Layout layout = LayoutOf(style);
    AddSilencer(mesh.Smooth(62), style, layout);
    for (Vec2 pipe : layout.pipes) {
        const Ring path = PipePath(layout, pipe);
        // Set anew for each pipe, because AddMouth leaves the inside's paint in force.
        mesh.Paint(style.metal);
        // A kicked pipe gets a tube round its bend, and its cone starts at the knee, path[1]. A
        // straight one is a single cone from the root, path[0].
        if (layout.kick > 0) mesh.Tube({path[0], path[1], Lerp(path[1], path[2], 0.2f)}, layout.pipeRadii.x, 5);
        AddMouth(mesh, path[layout.kick > 0], path[2], layout.pipeRadii,
                 style.elite     ? kBlueHeat
                 : layout.finned ? kEmber
                                 : PartStyle::kSoot,
                 layout.pipes.size() > 2 ? 6 : 10);
    }
}

Vec3 ExhaustTip(const PartStyle& style) {
    // An empty offset gives the path on the centre line, which stands for all the pipes. At level
    // 1 it ends at z = -0.38 - 0.12 = -0.5.
    return PipePath(LayoutOf(style), {}).back();
}

}  // namespace vantorq
