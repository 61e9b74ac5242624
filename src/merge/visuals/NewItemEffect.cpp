/*
 * Springs a label up to full size, shrinks it away and then switches its node off, following the
 * target's position in the meantime.
 */
#include "merge/visuals/NewItemEffect.h"

#include "engine/animation/Tween.h"

namespace vantorq {
namespace {

constexpr float kSpringSeconds = 1;
constexpr float kShrinkSeconds = 0.2f;

}  // namespace

void NewItemEffect::ActiveOP(Node& target) {
    target_ = target;
    node().SetParent(nullptr);
}

void NewItemEffect::Start() {
    Tween::Scale(*newText, 1, kSpringSeconds).SetEase(Ease::OutElastic).OnComplete([this] {
        Tween::Scale(*newText, 0, kShrinkSeconds).SetEase(Ease::Flash).OnComplete([this] { node().SetActive(false); });
    });
}

// Once the target is gone or inactive, the label stays where it last was.
void NewItemEffect::LateUpdate() {
    if (target_ && target_->IsActiveInHierarchy()) node().SetPosition(target_->Position());
}

}  // namespace vantorq
