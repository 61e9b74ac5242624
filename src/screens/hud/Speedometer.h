#pragma once

#include <vector>

#include "engine/core/Gradient.h"
#include "engine/scene/Component.h"

namespace vantorq {

class CanvasGroup;
class Image;
class Label;

/// The player's speed as a number and a row of lit bars.
class Speedometer : public Component {
public:
    static inline Ref<Speedometer> instance;

    /// The displayed speed that lights every bar.
    float maxSpeed = 0;
    Gradient colors;
    /// Lowest first.
    std::vector<Ref<Image>> speedBars;
    Ref<Label> speedText;
    Ref<CanvasGroup> group;

    void FillBars(float currentSpeed);
    void ActiveOP();
    /// Fades out and leaves the scene.
    void DeActiveOP();

private:
    void Awake() override;
    void Update() override;

    Color baseColor_;
};

}  // namespace vantorq
