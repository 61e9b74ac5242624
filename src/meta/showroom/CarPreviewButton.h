#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

struct CarData;

/// Stands for one car, and lights up when pressed.
class CarPreviewButton : public Component {
public:
    const CarData* carData = nullptr;
    Ref<Node> highlight;

    void LoadCarData(const CarData& car) { carData = &car; }
    void OnClick() { highlight->SetActive(true); }
};

}  // namespace vantorq
