#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace vantorq {

class Animator;
class CanvasGroup;
class Label;

/// Dares the player to beat the top-speed record. The race start enables it.
class TopSpeedManager : public Component {
public:
    static constexpr const char* kRecordClip = "record";
    static inline Ref<TopSpeedManager> instance;

    Ref<CanvasGroup> canvasGroup;
    /// Its first child announces a new record.
    Ref<Label> currentSpeedText;
    Ref<Animator> speedTextAnim;
    /// The needle, the dial and the record mark.
    Ref<Node> speedIndicator, baseImg, topSpeedIndicator;
    Ref<Node> confettiFX;
    /// Runs in the levels that are multiples of this: -1 for all, 0 for none.
    int enableEvery = -1;
    /// Stands in for the saved record when at least 1.
    int overrideRecordSpeed = 0;
    Color goldColor;

    /// Flight hides the widget and lets it return.
    void SetUI(bool activate);
    static int CarSpeed();
    float VisibilityRate() const;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void ShowTopSpeed();
    void CheckTopSpeed();
    void SetVisibility();
    void TopSpeedPopUp();
    void SetSpeed();
    void SetIndicator();
    Routine TrackTopSpeed();
    Routine Celebrate();
    void DimAlpha();

    int topSpeed_ = 0;
    bool showTopSpeed_ = false;
    bool beaten_ = false;
};

}  // namespace vantorq
