/*
 * Scales the car's speed once a frame and feeds the result to both the figure and the bars, so
 * maxSpeed is compared in displayed units.
 */
#include "screens/hud/Speedometer.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "race/drive/PlayerCar.h"

namespace vantorq {
namespace {

/// From world units a second to the figure on the dial.
constexpr float kDisplayFactor = 3;
constexpr float kFadeSeconds = 1;

}  // namespace

void Speedometer::Awake() {
    instance = this;
    // The first bar's colour becomes the unlit colour of the whole row, so speedBars must not be
    // empty.
    baseColor_ = speedBars.front()->color;
}

void Speedometer::Update() {
    const float speed = kDisplayFactor * PlayerCar().Speed();
    speedText->SetText(std::to_string(FloorToInt(speed)));
    FillBars(speed);
}

void Speedometer::FillBars(float currentSpeed) {
    const auto count = static_cast<float>(speedBars.size());
    // With 10 bars and a maxSpeed of 200, a speed of 100 lights bars 0 to 4.
    const int lit = RoundToInt(Clamp01(Ratio(currentSpeed, maxSpeed)) * count);
    for (int bar = 0; bar < std::ssize(speedBars); ++bar) {
        speedBars[bar]->color = bar < lit ? colors.Evaluate(static_cast<float>(bar) / count) : baseColor_;
    }
}

void Speedometer::ActiveOP() {
    UiTween::Fade(*group, 1, kFadeSeconds);
}

void Speedometer::DeActiveOP() {
    UiTween::Fade(*group, 0, kFadeSeconds).OnComplete([this] { node().Destroy(); });
}

}  // namespace vantorq
