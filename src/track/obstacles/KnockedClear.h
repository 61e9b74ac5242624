#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vantorq {

/// For a loose body on the road. It stands weightless until it is touched, which costs the physics nothing. Once a car
/// has paid for striking it, it is tossed aside and out of every car's way, so that none can get stuck behind it.
class KnockedClear : public Component {
public:
    Event<> onKnocked;

    void OnCollisionEnter(const Collision& collision) override;

private:
    void OnEnable() override;

    bool knocked_ = false;
};

}  // namespace vantorq
