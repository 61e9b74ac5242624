#pragma once

#include "engine/render/mesh/MeshBuilder.h"

namespace vantorq {

/// How the parts of one level look. The colour changes with every level and the shape with every third; after the
/// eighth shape they come round again, in gold and with lights.
struct PartStyle {
    static constexpr int kStepsPerFamily = 3, kFamilyCount = 8;
    static constexpr Surface kRubber{Rgb(0x383a46), 0.3f};
    static constexpr Surface kIron{Rgb(0x565c6e), 0.3f};
    static constexpr Surface kSoot{Rgb(0x14151c)};
    static constexpr Surface kSteel{Rgb(0xe6ecf5), 1, 0.2f};

    explicit PartStyle(int level);

    /// Which shape, 0..7, and how far it has grown, 0..2.
    int family, step;
    bool elite;
    Surface paint, metal;
    /// Shines by itself.
    Surface light;
};

void BuildStockWheel(MeshBuilder& mesh);
void BuildDistantWheel(MeshBuilder& mesh, Color face);
void BuildTire(MeshBuilder& mesh, const PartStyle& style);
void BuildEngine(MeshBuilder& mesh, const PartStyle& style);
void BuildExhaust(MeshBuilder& mesh, const PartStyle& style);
void BuildSpoiler(MeshBuilder& mesh, const PartStyle& style);
void BuildPiston(MeshBuilder& mesh, const PartStyle& style);
Vec3 ExhaustTip(const PartStyle& style);

/// A swept blade that stands on `root`, leaning out by `lean` degrees, with its tip toward -z.
void AddBlade(MeshBuilder& mesh, Vec3 root, float lean, float size);
/// An open pipe end that widens from one radius to another, with `inside` showing in its mouth.
void AddMouth(MeshBuilder& mesh, Vec3 from, Vec3 to, Vec2 radii, Surface inside, int sides = 8);

}  // namespace vantorq
