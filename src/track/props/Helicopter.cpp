#include "track/props/Helicopter.h"

#include "engine/animation/Tween.h"

namespace vantorq {

// Within its parent, so that it stays with a piece of road that is moved after it was made.
void Helicopter::Awake() {
    Move(node().LocalPosition() + offset, node().LocalPosition());
}

void Helicopter::Move(Vec3 to, Vec3 back) {
    Tween::LocalMove(node(), to, time).SetEase(ease).OwnedBy(*this).OnComplete([this, to, back] { Move(back, to); });
}

void Helicopter::PropellerRotate() {
    const float turn = propellerSpeed * Time::Delta();
    rotorMain->Rotate(kUp * turn);
    rotorRear->Rotate(kForward * turn);
}

}  // namespace vantorq
