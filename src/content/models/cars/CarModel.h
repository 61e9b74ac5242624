#pragma once

#include <array>
#include <vector>

#include "engine/render/pictures/Texture.h"

namespace vantorq {

inline constexpr int kCarModelCount = 50;

/// Where something sits on a body, in the body's space.
struct Mount {
    Vec3 position;
    Vec3 euler;
    Vec3 scale{1};

    Mat4 Matrix() const { return Compose(position, FromEuler(euler), scale); }
};

/// The looks and measures of one car. Its origin is on the ground under its centre, and it faces +z.
struct CarModel {
    /// The sections of `body`. Only the paint takes the first material's colour and emission.
    static constexpr int kPaintMaterial = 0;
    static constexpr int kTailLightMaterial = 1;

    /// For `body` and `traffic`, in the car's own paint.
    std::vector<Material> Materials() const { return {{.color = paint}, {}}; }

    /// Without wheels. Blend shapes 0 to 3 are dents in the rear, the right, the left and the front.
    MeshPtr body;
    /// A plainer body in one section, without wheels and with them.
    MeshPtr plainBody, traffic;
    /// For the shop: 512 x 320, on a clear background.
    TexturePtr picture;
    Color paint;
    /// Width, height of the roof above the ground, and length.
    Vec3 size;

    /// For the tire meshes: front left, front right, rear left, rear right. The left ones are turned half round.
    std::array<Mount, 4> wheels;
    /// For the part meshes, the same for every level. An exhaust is fitted twice, left and right.
    Mount engine, spoiler;
    std::array<Mount, 2> exhausts;
    /// The middle of each lamp, left and right.
    std::array<Mount, 2> brakeLights;
    /// On the surface: the nitro bottles behind the cabin, the rocket on the roof, the booster on the tail.
    Mount nos, rocket, speedBooster;
};

/// Ids run from 1 to kCarModelCount; others are clamped. Cheap: the meshes are built only when drawn.
const CarModel& GetCarModel(int id);
/// The car with all four parts at that level; at 0 it is bare, on stock wheels.
Still StillOf(const CarModel& car, int partLevel);

}  // namespace vantorq
