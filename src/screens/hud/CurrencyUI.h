#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class Animator;

/// Brings the top currency bar in and out. It sits on the node of the bar's canvas.
class CurrencyUI : public Component {
public:
    static constexpr const char* kAppearClip = "currency-appear";
    static constexpr const char* kDisappearClip = "currency-disappear";
    static inline Ref<CurrencyUI> instance;

    Ref<Animator> appearAnim;

    /// With `force` at once, else with its animation.
    void SetActive(bool activate, bool force);

private:
    void Awake() override { instance = this; }
};

}  // namespace vantorq
