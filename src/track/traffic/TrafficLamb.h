#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// A roadside post that is held upright until a car strikes it.
class TrafficLamb : public Component {
public:
    void OnCollisionEnter(const Collision& collision) override;

private:
    bool isColl_ = false;
};

}  // namespace vantorq
