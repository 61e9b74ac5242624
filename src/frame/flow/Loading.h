#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorq {

class CanvasGroup;
class Label;
class MusicManager;
class Slider;

/// Changes scene behind a loading screen. It lives in the first scene and outlasts every later one.
class Loading : public Component {
public:
    static inline Ref<Loading> instance;

    Ref<Node> loadingPanel, loadingBar;
    Ref<Slider> loadingFill;
    Ref<Label> loadingFillText;
    /// One of these is shown for each load.
    std::vector<Ref<Node>> loadingImages;
    Ref<MusicManager> musicManager;
    /// While this is active the game waits for LoadFirstTime.
    Ref<Node> debugCanvas;

    /// Leaves for another scene at normal speed: behind the loading screen, or at once where there is none.
    static void GoTo(int sceneIndex, float fakeDuration);

    void LoadFirstTime();
    /// The bar runs for `fakeDuration` scaled seconds, so a paused game never gets there: prefer GoTo.
    void StartLoading(int sceneIndex, float fakeDuration);

private:
    void Awake() override;
    void Start() override;

    void OnSceneLoaded(int sceneIndex);
    void FadeTo(float alpha);
    Routine LoadScene(int sceneIndex, float fakeDuration);
    Routine LerpAlpha(float duration, float target);

    Ref<CanvasGroup> canvasGroup_;
    RoutineHandle load_, fade_;
    bool loadOnStart_ = false;
};

}  // namespace vantorq
