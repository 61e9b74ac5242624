#include "content/models/parts/PartModels.h"

#include <map>

#include "content/models/parts/PartStyle.h"

namespace vantorq {
namespace {

/// Each bulge swells the part round one point of its length, from `front` to `rear`.
void AddPulses(MeshBuilder& mesh, float front, float rear) {
    constexpr float kSwell = 0.3f, kReach = 0.3f;
    for (int pulse = 0; pulse < kPartPulseCount; ++pulse) {
        mesh.BlendShape([z = Lerp(front, rear, Ratio(pulse, kPartPulseCount - 1))](Vec3 point) {
            return Vec3(point.x, point.y, 0) * (kSwell * Clamp01(1 - std::abs(point.z - z) / kReach));
        });
    }
}

void BuildPart(MeshBuilder& mesh, MergeType type, int level) {
    const PartStyle style(level);
    switch (type) {
        case MergeType::Tires: level > 0 ? BuildTire(mesh, style) : BuildStockWheel(mesh); break;
        case MergeType::Engine:
            BuildEngine(mesh, style);
            AddPulses(mesh, 0.4f, -0.4f);
            break;
        case MergeType::Exhaust:
            BuildExhaust(mesh, style);
            AddPulses(mesh, 0.1f, ExhaustTip(style).z);
            break;
        case MergeType::Spoilers: BuildSpoiler(mesh, style); break;
        case MergeType::Piston: BuildPiston(mesh, style); break;
        case MergeType::None:
        case MergeType::Carbody: break;
    }
}

/// A few pixels of the right colour in the right place.
void BuildDistantPart(MeshBuilder& mesh, MergeType type, int level) {
    const Bounds& bounds = PartMesh(type, level)->Data().bounds;
    const Vec3 size = bounds.Size();
    if (type == MergeType::Tires)
        return BuildDistantWheel(mesh, level > 0 ? PartColor(level) : PartStyle::kSteel.color);

    mesh.Paint(PartColor(level));
    if (type == MergeType::Spoilers) {
        mesh.Box(bounds.Center() + kUp * 0.1f, {size.x, 0.14f, 0.5f});
    } else {
        mesh.Box(bounds.Center(), size * 0.7f);
    }
}

/// Turns a part's best side toward -z. A spoiler is also shortened, or it would be a sliver in its cell.
Mat4 DisplayPose(MergeType type) {
    const auto pose = [](float yaw, float tilt, float roll, Vec3 scale = Vec3(1)) {
        return Compose({}, FromEuler(0, 0, roll) * FromEuler(-tilt, 0, 0) * FromEuler(0, yaw, 0), scale);
    };
    switch (type) {
        case MergeType::Tires: return pose(66, 14, 0);
        case MergeType::Engine: return pose(142, 24, 0);
        case MergeType::Exhaust: return pose(-52, 14, 28, {1.1f, 1.1f, 1});
        case MergeType::Spoilers: return pose(148, 17, 0, {0.72f, 1.05f, 1.05f});
        default: return pose(15, 18, -25);
    }
}

void BuildLoosePart(MeshBuilder& mesh, MergeType type, int level) {
    MeshBuilder posing;
    const MeshPtr posed = posing.At(DisplayPose(type), [&] { posing.Append(*PartMesh(type, level)); }).Build();
    const Bounds& bounds = posed->Data().bounds;
    // A wheel fills its square, so it is made smaller to weigh the same as the others.
    const float scale = Ratio(type == MergeType::Tires ? 0.92f : 1.06f, std::max(bounds.Size().x, bounds.Size().y));
    mesh.At(-bounds.Center() * scale, {}, Vec3(scale), [&] { mesh.Append(*posed); });
}

struct PartArt {
    MeshPtr fitted, loose;
};

const PartArt& ArtOf(MergeType type, int level) {
    static std::map<std::pair<MergeType, int>, PartArt> parts;
    level = std::clamp(level, type == MergeType::Tires ? 0 : 1, kPartLevelCount);
    PartArt& art = parts[{type, level}];
    if (!art.fitted) {
        art.fitted =
            Mesh::WithStandIn([=](MeshBuilder& mesh) { BuildPart(mesh, type, level); },
                              [=](MeshBuilder& mesh) { BuildDistantPart(mesh, type, level); }, kCarDetailDistance);
        art.loose = Mesh::From([=](MeshBuilder& mesh) { BuildLoosePart(mesh, type, level); });
    }
    return art;
}

}  // namespace

MeshPtr PartMesh(MergeType type, int level) {
    return ArtOf(type, level).fitted;
}

MeshPtr LoosePartMesh(MergeType type, int level) {
    return ArtOf(type, level).loose;
}

Vec3 ExhaustTip(int level) {
    return ExhaustTip(PartStyle(level));
}

Color PartColor(int level) {
    // Neighbours lie far apart on the colour wheel. The count shares no factor with a family's, so pairings vary.
    constexpr uint32_t kColors[] = {0x4fd13a, 0x2589ff, 0xff3b36, 0xffd324, 0xa24bff,
                                    0x1fdbd0, 0xff8420, 0xff5cb8, 0xb6f02a, 0x4a55f5};
    // Deeper ones go with the gold of the upper half.
    constexpr uint32_t kJewels[] = {0xd4142f, 0x1446d8, 0xf4f6ff, 0x7a1fd6, 0x089b58, 0xe81e9c, 0x0aa5c9, 0x2b2840};
    const size_t index = std::max(level, 1) - 1;
    return Rgb(level > kPartLevelCount / 2 ? kJewels[index % std::size(kJewels)] : kColors[index % std::size(kColors)]);
}

}  // namespace vantorq
