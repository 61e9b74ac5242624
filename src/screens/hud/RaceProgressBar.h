#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorq {

class UiRect;
class Slider;

/// Shows how far along the track each car is. A percent runs from 0 to 1.
class RaceProgressBar : public Component {
public:
    static constexpr float kLength = 1060;

    /// By rival index.
    std::vector<Ref<UiRect>> aiPos;
    Ref<UiRect> playerPos;
    Ref<Slider> playerFill;

    void SetActive(bool active) { node().SetActive(active); }
    void SetProgress(int index, double percent);
    void SetPlayerProgress(double percent);
    static float GetPositionX(float percent) { return Clamp01(percent) * kLength; }
};

}  // namespace vantorq
