#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Gradient.h"
#include "engine/scene/Component.h"

namespace vantorq {

class Canvas;
class CanvasGroup;
class Image;
class ParticleSystem;
class WinParticleController;

/// The widgets that show the tank.
struct FeverBar {
    Ref<Image> fill, highlightFill, frame, glow;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> group;
    /// What swells when the tank is topped up.
    Ref<Node> body;
};

/// The fever tank. Taps fill it on the merge screen, nitro does in a race; once full it drains while the car races
/// ahead.
class FeverMode : public Component {
public:
    static inline Ref<FeverMode> instance;

    /// `bar` is the one in use: the merge screen's until ChangeComps.
    FeverBar bar, raceBar;
    Ref<Node> icon_def, icon_fire;
    Color barHighlightColor;
    Gradient gradient, feverFrameGradient;

    std::vector<Ref<ParticleSystem>> idleFeverFX, tailFX, nosInGameFX;
    std::vector<Ref<Node>> feverModeFX;
    Ref<Node> extraWindFX;
    Ref<WinParticleController> wind_regular, wind_extra;

    float feverBonusSpeed = 7;
    float feverFovMultiplier = 2;
    /// Seconds that one tank lasts in a race, and on the merge screen.
    float nosDuration = 3, feverDuration = 0;
    float tapsToFill = 1;
    /// `tapsToFill` and `feverDuration` have been set, so the tuning does not replace them.
    bool dataFetched = false;

    bool allowInput = false;
    bool isInFever = false;
    /// In tanks; the bar follows it. It may exceed 1.
    float targetFill = 0;
    int incomeMultiplier = 1;
    bool isfeverBoostOn = false;
    /// The running or coming fever was won with a video.
    bool isBoostRvOn = false;

    void FillTank(float amount);
    void SetBoostFeverMode();
    void SetFeverMode(bool enter);
    void CancelFever();
    void SetAllowInput(bool allow, bool activateCanvas);
    /// Goes over to the race's bar.
    void ChangeComps();
    void FetchBoosterData();
    void UpdateIncomeMultiplier();

    float GetFillAmount() const;
    float GetFeverDuration() const;

    void SetCanvasGroupAlpha(float value, float time);
    void SetVisibility(float value);
    void SetFeverTails(bool on);
    void SetIdleFX(bool on);

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void OnPress();
    void EarnTap();
    void ShowEffects(bool on);
    void ResetColors();
    Routine Drain();
    Routine ScaleLerp(float magnitude);
};

}  // namespace vantorq
