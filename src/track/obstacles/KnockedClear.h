#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vantorq {

/// For a loose body on the road. It stands weightless until it is touched, which costs the physics nothing. Once a car
/// has paid for striking it, it is tossed aside, passing through cars as it flies, so that none gets stuck behind it.
class KnockedClear : public Component {
public:
    /// After its flight it shrinks away; otherwise it lies where it fell, solid again.
    bool vanishes = true;
    Event<> onKnocked;

    void OnCollisionEnter(const Collision& collision) override;

private:
    void OnEnable() override;

    void MakeSolid();
    Routine Fly();

    bool knocked_ = false;
};

}  // namespace vantorq
