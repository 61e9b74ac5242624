#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// A building behind the finish that shatters into its children when the player's car drives through it. Its parent is
/// a row of the bonus zone, whose first child pulses afterwards; its grandparent carries the EndSceneManager.
class Breakable : public Component {
public:
    bool IsBroken() const { return isBroken_; }
    void OnTriggerEnter(Collider& other) override;

private:
    void Shatter(Vec3 blastCentre);
    Routine AnimateBuildingColor();

    bool isBroken_ = false;
};

}  // namespace vantorq
