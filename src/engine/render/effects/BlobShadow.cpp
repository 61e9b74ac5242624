#include "engine/render/effects/BlobShadow.h"

#include "engine/render/effects/SpriteBatch.h"

namespace vantorq {
namespace {

/// The soft edge reaches beyond the footprint by this share of its narrower side.
constexpr float kSpread = 0.28f;
/// Clear of the road's paint.
constexpr float kLift = 0.06f;
/// The height above the ground at which a shadow has faded away.
constexpr float kFadeHeight = 14;
constexpr Color kShade = Rgb(0x0a0c1e);

}  // namespace

void BlobShadow::Draw(SpriteBatch& batch) const {
    const Node::Pose pose = node().DrawPose();
    const Vec3 scale = glm::abs(node().WorldScale());
    const Vec2 footprint = size * Vec2(scale.x, scale.z);
    const Vec2 half = footprint / 2.f + kSpread * std::min(footprint.x, footprint.y);

    const std::optional<Ground> ground =
        findGround ? findGround(pose.position) : Ground{pose.position, pose.rotation * kUp};
    if (!ground) return;

    const Vec3 right = Normalized(cross(ground->normal, pose.rotation * kForward));
    const float fade = 1 - Clamp01(Distance(pose.position, ground->point) / kFadeHeight);
    batch.AddSprite(ground->point + ground->normal * kLift * std::min(scale.y, 1.f), right * half.x,
                    cross(right, ground->normal) * half.y, ParticleShape::Shadow,
                    kShade.WithAlpha(batch.GetView().lighting.shadowStrength * fade), false);
}

}  // namespace vantorq
