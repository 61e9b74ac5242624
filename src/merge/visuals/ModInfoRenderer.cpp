/*
 * Keeps the level labels in step with the parts, and animates a label when its level changes.
 * StatUpdate goes over the whole list and sets only visibility, from the unlocks and the saved
 * levels. UpdateModStatLabel deals with one kind, and also writes the level and starts the pop.
 */
#include "merge/visuals/ModInfoRenderer.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "frame/shared/CurveManager.h"
#include "frame/store/PreferenceManager.h"
#include "merge/PartKinds.h"

namespace vantorq {
namespace {

constexpr float kPopSeconds = 0.5f;
constexpr float kPopSwell = 0.2f;

void Show(const ModStatLabel& label, bool shown) {
    label.lineObj->SetActive(shown);
    label.labelObj->SetActive(shown);
}

}  // namespace

// Null when the kind has no label. The pointer leads into modStatLabels, so it must not be kept
// while that list changes.
const ModStatLabel* ModInfoRenderer::GetStatLabel(MergeType modType) const {
    const auto match = std::ranges::find(modStatLabels, modType, &ModStatLabel::modType);
    return match == modStatLabels.end() ? nullptr : &*match;
}

// An unlocked kind whose saved level is 0 keeps the visibility it had.
void ModInfoRenderer::StatUpdate() {
    for (const ModStatLabel& label : modStatLabels) {
        if (!IsPartUnlocked(label.modType) || CanUnequip(label.modType)) {
            Show(label, false);
        } else if (PreferenceManager::GetPlayerCarMaxModLevel(label.modType) > 0) {
            Show(label, true);
        }
    }
}

void ModInfoRenderer::UpdateModStatLabel(MergeType modType, int level, bool enableAnim) {
    const ModStatLabel* label = GetStatLabel(modType);
    if (!label) return;
    const bool shown = level > 0 && !CanUnequip(modType);
    Show(*label, shown);
    if (enableAnim) PlayAnim(modType, true);
    if (!shown) return;

    label->lvlText->SetText(levelPrefix + std::to_string(level));
    // One handle serves every label, so a label that changes during another's pop gets its text
    // but no pop. A second pop on the same label would also take the swollen scale for the resting
    // one.
    if (!popUpAnimAction_.IsRunning()) popUpAnimAction_ = StartRoutine(PopUp(label->labelObj));
}

void ModInfoRenderer::PlayAnim(MergeType modType, bool positive) {
    if (const ModStatLabel* label = GetStatLabel(modType)) label->anim->Restart(positive ? kGreenClip : kRedClip);
}

Routine ModInfoRenderer::PopUp(Ref<Node> label) {
    const Curve& bell = CurveManager::GetCurve(CurveType::Bell);
    const float restingScale = label->Scale().x;
    for (float elapsed = 0; elapsed < kPopSeconds; elapsed += Time::Delta()) {
        // Where the bell reads 1, a label resting at scale 1 stands at 1.2.
        label->SetScale(restingScale * (1 + bell.Evaluate(elapsed / kPopSeconds) * kPopSwell));
        co_await NextFrame();
    }
    // The last frame rarely falls on the end of the curve, so the exact scale is put back.
    label->SetScale(restingScale);
}

}  // namespace vantorq
