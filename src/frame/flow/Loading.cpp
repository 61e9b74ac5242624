/*
 * Runs the loading screen that covers a change of scene. A load shows the panel, fades it in and
 * starts a routine that keeps the new scene held until the bar has run its time and the scene is
 * ready. Releasing the scene leads to OnSceneLoaded, which fades the screen out, and the end of
 * that fade hides the panel. The load and the fade each have one handle, so a new one replaces the
 * one still running.
 */
#include "frame/flow/Loading.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "frame/audio/MusicManager.h"
#include "frame/services/PublisherServices.h"
#include "frame/shared/SceneIndex.h"
#include "frame/shared/TimeManager.h"
#include "frame/store/PreferenceManager.h"

namespace vantorq {
namespace {

constexpr float kFirstLoadTime = 1;
constexpr float kFadeTime = 0.5f;
/// The bar never claims to be done while the screen is still up.
constexpr int kHighestPercent = 99;

}  // namespace

void Loading::GoTo(int sceneIndex, float fakeDuration) {
    // The bar and the fades count scaled time, so a pause left on would hold the loading screen up
    // for good.
    TimeManager::SetScale(1);
    instance ? instance->StartLoading(sceneIndex, fakeDuration) : SceneLoader::Load(sceneIndex);
}

// A later copy, from the first scene being opened again, stays inert.
void Loading::Awake() {
    canvasGroup_ = node().Get<CanvasGroup>();
    if (instance) return;
    instance = this;
    node().MakePersistent();
    SceneLoader::OnLoaded().Add(*this, &Loading::OnSceneLoaded);
    PublisherServices::Current().SetUp();
    loadOnStart_ = !debugCanvas || !debugCanvas->IsActiveInHierarchy();
}

void Loading::Start() {
    if (loadOnStart_) LoadFirstTime();
}

void Loading::LoadFirstTime() {
    StartLoading(SceneIndex::kGame, kFirstLoadTime);
    if (musicManager) musicManager->MuteVolume(!PreferenceManager::GetMusicState());
}

void Loading::StartLoading(int sceneIndex, float fakeDuration) {
    loadingPanel->SetActive(true);
    loadingBar->SetActive(true);
    // With no pictures this stays null and the loop below has nothing to do; otherwise the loop
    // shows the chosen one and hides the rest.
    const Node* chosen = loadingImages.empty() ? nullptr : Random::Pick(loadingImages).Get();
    for (Node* picture : loadingImages) picture->SetActive(picture == chosen);

    FadeTo(1);
    load_.Stop();
    load_ = StartRoutine(LoadScene(sceneIndex, fakeDuration));
}

void Loading::OnSceneLoaded(int sceneIndex) {
    if (sceneIndex != SceneIndex::kLoading) FadeTo(0);
}

void Loading::FadeTo(float alpha) {
    // Two fades at once would both write the alpha. The new one starts from wherever the old one
    // had got to, so the screen doesn't jump.
    fade_.Stop();
    fade_ = StartRoutine(LerpAlpha(kFadeTime, alpha));
}

Routine Loading::LoadScene(int sceneIndex, float fakeDuration) {
    SceneLoader::LoadHeld(sceneIndex);
    // A duration of zero skips the loop, and with it the division. With a duration of 1, an
    // elapsed 0.5 shows 50%, while 0.996 rounds to 100 and is held at 99%.
    for (float elapsed = 0; elapsed < fakeDuration; elapsed += Time::Delta()) {
        const float share = elapsed / fakeDuration;
        loadingFillText->SetText(std::to_string(std::min(RoundToInt(share * 100), kHighestPercent)) + "%");
        loadingFill->SetValue(share);
        co_await NextFrame();
    }
    while (SceneLoader::Progress() < SceneLoader::kReady) co_await NextFrame();
    SceneLoader::Release();
}

Routine Loading::LerpAlpha(float duration, float target) {
    canvasGroup_->blocksPointer = target == 1;
    const float start = canvasGroup_->alpha;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        canvasGroup_->alpha = Lerp(start, target, elapsed / duration);
        co_await NextFrame();
    }
    // The loop ends without writing the target itself, as its last step falls short of the full
    // duration.
    canvasGroup_->alpha = target;
    if (target == 0) loadingPanel->SetActive(false);
}

}  // namespace vantorq
