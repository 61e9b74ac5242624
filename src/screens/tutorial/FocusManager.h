#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorq {

enum class FocusAreaName {
    Button_Wheel,
    Button_Exhaust,
    Button_Engine,
    Button_Spoiler,
    Button_Race,
    Button_Garage,
    Mergeboard,
    Car,
    CarSlot,
    Skills,
    UnequipWheel,
    SkillsExitButton
};

/// The cut-out that keeps one element bright.
struct FocusArea {
    FocusAreaName areaName = FocusAreaName::Button_Wheel;
    Ref<Node> mask;

    void SetActive(bool active) const { mask->SetActive(active); }
};

/// Dims the screen but for the elements that the tutorial asks for.
class FocusManager : public Component {
public:
    static inline Ref<FocusManager> instance;

    std::vector<vantorq::FocusArea> areas;
    Ref<Node> mainFilter;

    /// Adds to whatever is highlighted already.
    void FocusArea(FocusAreaName areaName);
    const vantorq::FocusArea* GetArea(FocusAreaName areaName) const;
    void DisableAll();

private:
    void Awake() override { instance = this; }
    void FixedUpdate() override { CurrentAreaMove(); }
    void CurrentAreaMove();

    const vantorq::FocusArea* currentArea_ = nullptr;
};

}  // namespace vantorq
