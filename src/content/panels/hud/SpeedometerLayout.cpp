/*
 * Builds the round speedometer and fills the lists that its Speedometer component works from. The
 * group shows once the race has started. The order of speedBars matters, since it runs along the
 * arc from the low end to the high one.
 */
#include "content/kit/Kit.h"
#include "content/panels/ShownWhile.h"
#include "content/panels/hud/RaceHud.h"
#include "race/flow/RaceManager.h"
#include "screens/hud/Speedometer.h"

namespace vantorq {

using namespace kit;

void AddSpeedometer(Node& canvas) {
    constexpr int kBarCount = 14;
    // The bars stand in an arc that is open at the bottom.
    constexpr float kArc = 240, kRadius = 98;

    CanvasGroup& group = AddFadeGroup(canvas, "Speedometer", BottomLeft(26, 60, 250, 250));
    group.node().Add<Canvas>().SetEnabled(false);
    group.node().Add<ShownWhile>([] { return RaceManager::instance->hasRaceStarted; });
    auto& meter = group.node().Add<Speedometer>();
    meter.group = group;
    meter.maxSpeed = 420;
    meter.colors = {{0, palette::kCyan}, {0.45f, palette::kGreen}, {0.7f, palette::kGold}, {0.95f, palette::kRed}};

    AddBox(group, Fill(), palette::kGlass, Shape::kRound);
    for (int index = 0; index < kBarCount; ++index) {
        // Runs from 120 degrees for the first bar to -120 for the last, in 13 steps of about 18.5.
        const float angle = kArc * (0.5f - static_cast<float>(index) / (kBarCount - 1));
        // Positive angles lie to the left: 120 degrees gives about (-85, -49), the lower left. The
        // bar is turned by the same angle below, so that it points away from the centre.
        const Vec2 at = kRadius * Vec2(-std::sin(Radians(angle)), std::cos(Radians(angle)));
        Image& bar = AddBox(group, Center(at.x, at.y, 22, 32), kWhite.WithAlpha(0.2f), 6);
        bar.node().SetLocalEuler({0, 0, angle});
        meter.speedBars.push_back(bar);
    }
    meter.speedText = AddLabel(group, Center(0, 0, 146, 90), "0", 76);
    AddLabel(group, Center(0, -68, 120, 40), "KM/H", 32, palette::kPale);
}

}  // namespace vantorq
