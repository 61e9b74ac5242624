#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class CarInfoHandler;
class Image;
class Label;

/// The name and flag that float over a rival or a car of the idle traffic.
class AICarUI : public Component {
public:
    Ref<CarInfoHandler> infoHandler;
    Ref<Image> flagImage;
    Ref<Label> nameText;
    bool IsTrafficCar = false;

    void CompsUpdate();

private:
    void Start() override;
};

}  // namespace vantorq
