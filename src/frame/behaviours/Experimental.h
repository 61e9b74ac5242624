#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class Camera;
class UiRect;

/// A layout aid: it stands in the world at a widget's anchored position, for as long as both fields are set.
class experimental : public Component {
public:
    Ref<UiRect> target;
    Ref<Camera> camera;

private:
    void Update() override;
};

}  // namespace vantorq
