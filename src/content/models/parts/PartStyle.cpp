#include "content/models/parts/PartStyle.h"

#include "content/models/parts/PartModels.h"

namespace vantorq {

PartStyle::PartStyle(int level) {
    constexpr Surface kGold{Rgb(0xffc833), 1, 0.15f};
    const int index = std::clamp(level, 1, kPartLevelCount) - 1;
    family = index / kStepsPerFamily % kFamilyCount;
    step = index % kStepsPerFamily;
    elite = index >= kStepsPerFamily * kFamilyCount;
    paint = {PartColor(level), 0.7f, 0.25f};
    metal = elite ? kGold : kSteel;
    light = {.color = Lerp(paint.color, kWhite, 0.55f), .glow = 1};
}

void AddMouth(MeshBuilder& mesh, Vec3 from, Vec3 to, Vec2 radii, Surface inside, int sides) {
    const Vec3 along = Normalized(to - from);
    mesh.Cone(from, to, radii.x, radii.y, sides).Paint(inside).Disc(to + along * 0.006f, along, radii.y * 0.76f, sides);
}

}  // namespace vantorq
