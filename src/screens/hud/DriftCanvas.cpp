/*
 * Shows the state of a drift: score, combo, warnings and close calls. UpdateScore only stores a
 * target size and a colour position, and Update moves the label towards them frame by frame.
 * Update also probes the ground below the player, and off the road it swaps the score, warning and
 * combo texts for the call to return. Close calls take turns on a fixed set of texts, each hidden
 * again by a timer.
 */
#include "screens/hud/DriftCanvas.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Label.h"
#include "frame/flow/UIManager.h"
#include "frame/shared/Layers.h"
#include "race/drift/DriftManager.h"
#include "race/drive/PlayerCar.h"
#include "track/road/Chunk.h"

namespace vantorq {
namespace {

/// The share of the way to its target size that the score covers in a second.
constexpr float kScaleRate = 3;
/// How much a full combo adds to the score's size.
constexpr float kComboGrowth = 0.5f;
/// Of the gradient.
constexpr float kColorStepPerTier = 0.25f;
constexpr float kCloseCallSeconds = 1;

}  // namespace

void TextAnimation::SetActive(bool active) const {
    anim->node().SetActive(active);
}

bool TextAnimation::IsShown() const {
    return anim->node().IsActive();
}

void TextAnimation::Play(std::string text) const {
    textScript->SetText(std::move(text));
    anim->Restart(kClip);
}

void DriftCanvas::SetActiveCanvas(bool active) {
    targetScale_ = std::exchange(defaultScale, textAnim.textScript->node().Scale().x);
    // Needed before the node becomes active, since Update casts its ray from this position.
    playerPos_ = PlayerCar().node();
    Log::Info("def scale : {}", defaultScale);
    node().SetActive(active);
}

void DriftCanvas::Update() {
    if (Main::instance->isLevelCompleted) return node().SetActive(false);
    Label& score = *textAnim.textScript;
    // At 0.02 seconds a frame, this covers 3 * 0.02 = 6% of the remaining distance, so growth
    // slows down near the target.
    score.node().SetScale(Lerp(score.node().Scale(), Vec3(targetScale_), kScaleRate * Time::Delta()));
    score.color = gradient.Evaluate(colorRate_);
    OffRoadControl();
}

void DriftCanvas::OffRoadControl() {
    constexpr float kReach = 10;
    // The road surface is a piece of its own; the chunk's collider is the ground beside it.
    const auto hit = Physics::Raycast(playerPos_->Position() + kUp, -kUp, kReach, Layers::kChunk, Triggers::Ignore);
    // With no chunk within reach, the last known state stays.
    if (!hit) return;
    offRoad = hit->node().Get<Chunk>() != nullptr;
    OffRoadAnimSetActive(offRoad);
}

void DriftCanvas::OffRoadAnimSetActive(bool active) {
    // Called every frame, so the texts are switched only when the state changes.
    if (toRoadAnim.IsShown() == active) return;
    for (const TextAnimation* text : {&textAnim, &warningTextAnim, &comboAnim, &comboFeedback})
        text->SetActive(!active);
    toRoadAnim.SetActive(active);
}

void DriftCanvas::UpdateScore(int points, float comboRate) {
    // With a resting scale of 1, a combo rate of 0.5 gives 1.25 and a full one 1.5.
    targetScale_ = (comboRate * kComboGrowth + 1) * defaultScale;
    colorRate_ = comboRate;
    textAnim.textScript->SetText(std::to_string(points));
    const DriftManager& drift = *DriftManager::instance;
    UIManager::instance->SetDriftProgress(Clamp01(
        Ratio(static_cast<float>(points) * drift.progressSensitivity, DriftManager::kPointsPerUnit * drift.maxLength)));
}

// Tier 2 takes its colour from 2 * 0.25 = 0.5 on the gradient and reads "x3". Praise plays only
// when the tier rises.
void DriftCanvas::UpdateComboText(int comboTier) {
    if (comboTier == -1) return;
    const Color color = gradient.Evaluate(static_cast<float>(comboTier) * kColorStepPerTier);
    comboAnim.textScript->SetText(fmt::format("x{}", comboTier + 1));
    comboAnim.textScript->color = color;
    if (comboTier > currentComboTier_) {
        comboFeedback.textScript->color = color;
        comboFeedback.Play(GetComboFeedback(comboTier));
    }
    // Stored on a fall too, so that climbing back earns the praise again.
    currentComboTier_ = comboTier;
}

std::string DriftCanvas::GetComboFeedback(int comboTier) {
    switch (comboTier) {
        case 1: return "GOOD!";
        case 2: return "PERFECT!!";
        case 3: return "AMAZING!!!";
        // Tier 0 and tiers above 3 have no praise, so their text is empty.
        default: return "";
    }
}

void DriftCanvas::WarningText(std::string text) {
    // A warning clears the close calls first, so the two do not compete for attention.
    DisableAllCloseCall();
    warningTextAnim.Play(std::move(text));
}

void DriftCanvas::DisableAllCloseCall() {
    // This also cancels the timers that would have hidden the texts, so the loop hides every one
    // itself.
    StopAllRoutines();
    for (const TextAnimation& closeCall : closeCallAnims) closeCall.SetActive(false);
}

const TextAnimation* DriftCanvas::GetAvailableCloseCallText() const {
    const auto free = std::ranges::find(closeCallAnims, false, &TextAnimation::IsShown);
    return free == closeCallAnims.end() ? nullptr : &*free;
}

// When all the texts are busy, the new close call is dropped, not queued.
void DriftCanvas::PlayCloseCall(std::string text) {
    const TextAnimation* free = GetAvailableCloseCallText();
    if (!free) return Log::Info("Can't find available close call anim");
    free->SetActive(true);
    free->Play(std::move(text));
    // The timer keeps its own copy of the two references, so it does not depend on a pointer into
    // the list.
    After(kCloseCallSeconds, [closeCall = *free] { closeCall.SetActive(false); });
}

void DriftCanvas::SetAnimation(bool play) {
    play ? textAnim.anim->Play(TextAnimation::kClip) : textAnim.anim->Stop();
}

}  // namespace vantorq
