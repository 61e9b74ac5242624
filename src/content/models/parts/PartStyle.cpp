/*
 * Derives a part's look from its level and holds the two shapes that several kinds of part share.
 */
#include "content/models/parts/PartStyle.h"

#include "content/models/parts/PartModels.h"

namespace vantorq {

PartStyle::PartStyle(int level) {
    constexpr Surface kGold{Rgb(0xffc833), 1, 0.4f};
    const int index = std::clamp(level, 1, kPartLevelCount) - 1;
    // Level 30 has index 29: 29 / 3 is 9, which wraps to family 1, with step 2, and it is elite as
    // 29 >= 24.
    family = index / kStepsPerFamily % kFamilyCount;
    step = index % kStepsPerFamily;
    elite = index >= kStepsPerFamily * kFamilyCount;
    paint = {PartColor(level), 0.7f, 0.15f};
    metal = elite ? kGold : kSteel;
    light = {.color = elite ? Rgb(0x7df6ff) : Lerp(paint.color, kWhite, 0.55f), .glow = 1};
}

void AddBlade(MeshBuilder& mesh, Vec3 root, float lean, float size) {
    mesh.At(root, {0, 0, -lean}, Vec3(size), [&] {
        mesh.TaperedBox({0, 0.5f, 0}, {0.2f, 1, 1.1f}, {0, 0.25f}, {0, -0.8f});
    });
}

void AddMouth(MeshBuilder& mesh, Vec3 from, Vec3 to, Vec2 radii, Surface inside, int sides) {
    const Vec3 along = Normalized(to - from);
    // The disc sits just beyond the rim to stay visible. Its paint remains in force afterwards.
    mesh.Cone(from, to, radii.x, radii.y, sides).Paint(inside).Disc(to + along * 0.006f, along, radii.y * 0.76f, sides);
}

}  // namespace vantorq
