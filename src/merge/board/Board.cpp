/*
 * Moves and recolours the frame and its background for hiding and for challenges. Awake records
 * the resting colours and positions, and each later move is measured from these and not from the
 * present place, so repeated or interrupted calls do not add up. SetVisibility and
 * ChallengeModActive both slide the background, and the later call wins.
 */
#include "merge/board/Board.h"

#include "engine/animation/Tween.h"
#include "engine/render/MeshRenderer.h"

namespace vantorq {
namespace {

constexpr int kOuterMaterial = 0;
constexpr int kInnerMaterial = 1;

constexpr Vec3 kHiddenOffset{0, 0, -6};
constexpr float kSlideSeconds = 1;

constexpr Vec3 kChallengeBackgroundOffset{0, 0, -5};
constexpr float kChallengeSlideSeconds = 2.5f;
constexpr float kSpinInSeconds = 0.7f;
constexpr float kSpinOutSeconds = 0.35f;
constexpr float kRecolorSeconds = 0.5f;

}  // namespace

void Board::Awake() {
    if (!instance) instance = this;
    // The renderer needs at least two materials, or at() throws.
    const std::vector<Material>& materials = node().Get<MeshRenderer>()->materials;
    defaultOutMatColor_ = materials.at(kOuterMaterial).color;
    defaultInMatColor_ = materials.at(kInnerMaterial).color;
    defaultBackgroundPos_ = Background->LocalPosition();
    defaultPos_ = node().LocalPosition();
}

void Board::SetVisibility(bool active) {
    visibility = active;
    const Vec3 offset = active ? Vec3(0) : kHiddenOffset;
    Tween::LocalMove(node(), defaultPos_ + offset, kSlideSeconds);
    SlideBackground(offset, kSlideSeconds);
}

void Board::ChallengeModActive(bool active) {
    // A turn that is cut short must not leave the frame askew.
    spin_.Stop();
    node().SetLocalRotation(kNoRotation);
    // The turn is relative and ends where it began, which is upright only after the reset above.
    spin_ = Tween::RotateBy(node(), kUp * 360.f, active ? kSpinInSeconds : kSpinOutSeconds);

    FadeMaterial(kInnerMaterial, active ? ChallengeInMatColor : defaultInMatColor_);
    FadeMaterial(kOuterMaterial, active ? ChallengeOutMatColor : defaultOutMatColor_);
    SlideBackground(active ? kChallengeBackgroundOffset : Vec3(0), kChallengeSlideSeconds);
}

void Board::SlideBackground(Vec3 offset, float seconds) {
    // A slide of 2.5 seconds may still be running when one of 1 second starts; left alone, both
    // would move the background.
    Tween::StopAll(*Background);
    Tween::LocalMove(*Background, defaultBackgroundPos_ + offset, seconds);
}

void Board::FadeMaterial(int index, Color to) {
    auto* frame = node().Get<MeshRenderer>();
    // The lambdas run after this method has returned, so they hold copies of the pointer and the
    // index.
    Tween::To(
        *frame, to, kRecolorSeconds, [=] { return frame->materials[index].color; },
        [=](Color color) { frame->materials[index].color = color; });
}

}  // namespace vantorq
