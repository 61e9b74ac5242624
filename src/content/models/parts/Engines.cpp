/*
 * Models the engines and the piston from simple solids, coloured by a PartStyle. BuildEngine picks
 * the shape by family: the inline and the jet are complete in themselves, and the others put their
 * own top on a shared vee block. The style's step adds or enlarges details within a family. Paint
 * stays in force on the builder until the next call, so the order of the calls decides the
 * colours. Engines face +z, and paired pieces are modelled at +x and mirrored.
 */
#include "content/models/parts/PartStyle.h"

namespace vantorq {
namespace {

// The order must match the numbers in PartStyle::family, which are compared with these directly.
enum Family { kInline, kVee, kTrumpets, kTurbo, kBlower, kTwinTurbo, kJet, kReactor };

constexpr float kLength = 0.72f;

void AddBelt(MeshBuilder& mesh, const PartStyle& style, float top) {
    // The belt lies just in front of the block, whose front is at 0.36. It spans 0.365 to 0.415
    // and the pulleys 0.35 to 0.44, so they show on both sides of it.
    const float z = kLength / 2 + 0.03f;
    mesh.Paint(PartStyle::kSoot).TaperedBox({0, (top + 0.1f) / 2, z}, {0.24f, top - 0.1f, 0.05f}, {0.7f, 1});
    for (Vec2 pulley : {Vec2(0.1f, 0.12f), Vec2(top, 0.085f)}) {
        mesh.Paint(style.metal).Cylinder({0, pulley.x, z - 0.04f}, {0, pulley.x, z + 0.05f}, pulley.y, 8);
    }
}

/// Exhaust pipes down the right side.
void AddHeaders(MeshBuilder& mesh, const PartStyle& style, Vec2 port, int count) {
    mesh.Paint(style.metal);
    for (int pipe = 0; pipe < count; ++pipe) {
        // Subtracting 0.45 instead of 0.5 moves the row forward a little, as the pipes sweep back
        // by 0.08. Three pipes start at z of about -0.18, 0.03 and 0.25.
        const Vec3 start{port, ((pipe + 0.5f) / count - 0.45f) * kLength * 0.9f};
        mesh.Tube({start, start + Vec3(0.15f, -0.02f, -0.01f), {port.x + 0.2f, -0.05f, start.z - 0.08f}}, 0.052f, 4);
    }
}

void AddInline(MeshBuilder& mesh, const PartStyle& style) {
    mesh.Paint(PartStyle::kIron).TaperedBox({0, 0.1f, 0}, {0.38f, 0.32f, kLength}, {1.15f, 1});
    mesh.Paint(style.paint).BevelBox({0, 0.35f, 0}, {0.5f, 0.24f, kLength + 0.04f}, 0.06f);
    // Two to four, by step. The same count sets the pipes on each side, so that they grow
    // together.
    const int cylinders = 2 + style.step;
    for (int i = 0; i < cylinders; ++i) {
        const float z = ((i + 0.5f) / cylinders - 0.5f) * kLength * 0.85f;
        mesh.Paint(style.metal).Cylinder({0, 0.45f, z}, {0, 0.53f, z}, 0.06f, 6);
    }
    mesh.Mirrored([&] { AddHeaders(mesh, style, {0.18f, 0.19f}, cylinders); });
    AddBelt(mesh, style, 0.32f);
}

// The block under six of the eight families. A caller whose top piece sits higher passes a higher
// `beltTop`, so that the belt reaches it.
void AddVee(MeshBuilder& mesh, const PartStyle& style, float beltTop = 0.3f) {
    mesh.Paint(PartStyle::kIron).TaperedBox({0, 0.13f, 0}, {0.42f, 0.38f, kLength}, {1.1f, 1});
    mesh.Mirrored([&] {
        // The bank is modelled upright and then tipped outward by 38 degrees. The strip at 0.125
        // stands just clear of the cover's top, which is at 0.12.
        mesh.At({0.24f, 0.26f, 0}, {0, 0, -38}, [&] {
            mesh.Paint(style.paint).TaperedBox({}, {0.32f, 0.24f, kLength + 0.04f}, {0.75f, 0.9f});
            mesh.Paint(style.elite ? style.light : style.metal).Plane({0, 0.125f, 0}, {0.07f, kLength * 0.7f});
        });
        AddHeaders(mesh, style, {0.26f, 0.13f}, 3);
    });
    AddBelt(mesh, style, beltTop);
}

void AddAirFilter(MeshBuilder& mesh, const PartStyle& style) {
    const float radius = 0.2f + 0.03f * style.step;
    mesh.Paint(style.metal).Lathe({{0.08f, 0.3f}, {radius, 0.43f}, {radius, 0.51f}}, 10);
    mesh.Paint(style.paint).Lathe({{radius, 0.51f}, {radius * 0.8f, 0.55f}, {0, 0.56f}}, 10);
}

void AddTrumpets(MeshBuilder& mesh, const PartStyle& style) {
    // Step 1 brings a third pair. Step 2 adds none, but the trumpets go on growing, from 0.58 to
    // 0.62 to 0.66 high.
    const int pairs = 2 + (style.step > 0);
    mesh.Mirrored([&] {
        for (int i = 0; i < pairs; ++i) {
            const float z = ((i + 0.5f) / pairs - 0.5f) * kLength * 0.9f;
            AddMouth(mesh.Paint(style.metal), {0.06f, 0.3f, z}, {0.12f, 0.58f + 0.04f * style.step, z}, {0.045f, 0.1f},
                     PartStyle::kSoot, 6);
        }
    });
}

void AddTurbo(MeshBuilder& mesh, const PartStyle& style, Vec3 center, float radius) {
    // A lathe turns about y, so this lays its axis along z.
    mesh.At(center, {90, 0, 0}, [&] {
        mesh.Paint(style.paint)
            .Lathe({{0, -radius * 0.6f}, {radius, -radius * 0.4f}, {radius, radius * 0.4f}, {0, radius * 0.7f}}, 8);
    });
    AddMouth(mesh.Paint(style.metal), center, center + kForward * (radius * 1.2f), Vec2(0.5f, 0.68f) * radius,
             PartStyle::kSoot);
    // The pipe runs straight back and then down toward the middle. Scaling x by 0.4 takes a twin's
    // pipe from 0.23 to 0.092 and leaves a single one on the centre line.
    const Vec3 back = center - kForward * 0.34f;
    mesh.Paint(style.metal).Tube({center, back, {back.x * 0.4f, 0.3f, back.z - 0.1f}}, radius * 0.42f, 5);
}

void AddBlower(MeshBuilder& mesh, const PartStyle& style, int throats) {
    constexpr float kThroat = 0.16f;
    mesh.Paint(style.metal).TaperedBox({0, 0.42f, 0.02f}, {0.34f, 0.22f, 0.62f}, {0.8f, 0.9f});
    mesh.At({0, 0.62f, 0.04f}, {-90, 0, 0}, [&] {
        mesh.Paint(style.paint).TaperedBox({}, {kThroat * throats + 0.06f, 0.5f, 0.21f}, {0.5f, 0.5f}, {0, -0.04f});
    });
    for (int i = 0; i < throats; ++i) {
        mesh.Paint(style.elite ? style.light : PartStyle::kSoot);
        // The row is centred for any count: two throats lie at -0.08 and 0.08, three at -0.16, 0
        // and 0.16. The hood's front is at 0.04 + 0.25 = 0.29, so the discs at 0.297 are not
        // hidden in it.
        mesh.Disc({(i - (throats - 1) / 2.f) * kThroat, 0.62f, 0.297f}, kForward, kThroat * 0.46f, 8);
    }
}

void AddJet(MeshBuilder& mesh, const PartStyle& style) {
    mesh.Paint(PartStyle::kIron).TaperedBox({0, 0.04f, 0}, {0.5f, 0.2f, 0.6f}, {0.7f, 0.8f});
    // In here y points forward and -z up. Each shell's profile starts at the point where the one
    // before it ends, which leaves no gap between the colours.
    mesh.At({0, 0.36f, 0}, {90, 0, 0}, [&] {
        mesh.Paint(PartStyle::kIron).Lathe({{0, -0.4f}, {0.2f, -0.52f}, {0.17f, -0.36f}}, 12);
        mesh.Paint(style.paint).Lathe({{0.17f, -0.36f}, {0.29f, -0.1f}, {0.31f, 0.28f}}, 12);
        mesh.Paint(style.metal).Lathe({{0.31f, 0.28f}, {0.29f, 0.42f}, {0.23f, 0.36f}}, 12);
        mesh.Lathe({{0.09f, 0.36f}, {0, 0.54f}}, 6).Around(kUp, 8, [&] {
            mesh.Triangle({0, 0.39f, 0}, {-0.05f, 0.37f, 0.23f}, {0.06f, 0.39f, 0.22f});
        });
        // Closes the intake just behind the fan blades, so that one cannot look into the hollow
        // shell.
        mesh.Paint(PartStyle::kSoot).Disc({0, 0.36f, 0}, kUp, 0.24f, 12);
        mesh.Paint(style.metal).Around(kUp, 3 + style.step, [&] {
            mesh.At({0, -0.15f, -0.3f}, {-90, 0, 0}, [&] {
                mesh.TaperedBox({}, {0.04f, 0.22f, 0.45f}, {1, 0.4f}, {0, -0.16f});
            });
        });
    });
}

void AddReactor(MeshBuilder& mesh, const PartStyle& style) {
    mesh.Paint(style.light).Cylinder({0, 0.5f, -0.34f}, {0, 0.5f, 0.34f}, 0.15f);
    const int coils = 2 + style.step;
    for (int i = 0; i < coils; ++i) {
        // Dividing by coils - 1 puts the first and last coil at -0.28 and 0.28, inside the core's
        // ends at 0.34. It needs at least two coils, which the count above ensures.
        const float z = (Ratio(i, coils - 1) - 0.5f) * 0.56f;
        mesh.Paint(style.paint).Cylinder({0, 0.5f, z - 0.035f}, {0, 0.5f, z + 0.035f}, 0.22f);
    }
    mesh.Paint(style.metal).Cone({0, 0.5f, 0.34f}, {0, 0.5f, 0.52f}, 0.11f);
}

}  // namespace

void BuildEngine(MeshBuilder& mesh, const PartStyle& style) {
    mesh.Smooth(style.family == kInline ? 40 : 62);
    // AddBlade sets no paint of its own, so the metal is chosen first.
    if (style.elite) mesh.Paint(style.metal).Mirrored([&] { AddBlade(mesh, {0.2f, 0.32f, -0.16f}, 38, 0.42f); });
    if (style.family == kInline) return AddInline(mesh, style);
    if (style.family == kJet) return AddJet(mesh, style);

    AddVee(mesh, style, style.family == kBlower ? 0.43f : 0.3f);
    switch (style.family) {
        case kVee: AddAirFilter(mesh, style); break;
        case kTrumpets: AddTrumpets(mesh, style); break;
        case kTurbo: AddTurbo(mesh, style, {0, 0.56f, 0.16f}, 0.19f + 0.02f * style.step); break;
        case kBlower: AddBlower(mesh, style, 2 + (style.step > 0)); break;
        case kTwinTurbo:
            mesh.Mirrored([&] { AddTurbo(mesh, style, {0.23f, 0.56f, 0.18f}, 0.17f + 0.02f * style.step); });
            break;
        // Only the reactor gets here, since the inline and the jet have returned above.
        default: AddReactor(mesh, style); break;
    }
}

// Takes only its colours from the style, so the shape is the same at every level.
void BuildPiston(MeshBuilder& mesh, const PartStyle& style) {
    mesh.Smooth(40).Paint(style.paint).Lathe({{0, 0.1f}, {0.3f, 0.1f}, {0.3f, 0.36f}}, 12);
    // Each groove is 0.035 high and the metal above it 0.065. The second pair ends at 0.56, where
    // the crown begins.
    for (float y : {0.36f, 0.46f}) {
        mesh.Paint(PartStyle::kSoot).Lathe({{0.3f, y}, {0.3f, y + 0.035f}}, 12);
        mesh.Paint(style.metal).Lathe({{0.3f, y + 0.035f}, {0.3f, y + 0.1f}}, 12);
    }
    mesh.Lathe({{0.3f, 0.56f}, {0.26f, 0.6f}, {0, 0.6f}}, 12);
    mesh.Cylinder({0, 0.23f, -0.31f}, {0, 0.23f, 0.31f}, 0.07f);
    mesh.TaperedBox({0, -0.08f, 0}, {0.2f, 0.4f, 0.1f}, {0.7f, 1});
    mesh.At({0, -0.4f, 0}, {90, 0, 0}, [&] { mesh.Paint(style.paint).Torus({}, 0.16f, 0.07f, 10, 4); });
}

}  // namespace vantorq
