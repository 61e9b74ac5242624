/*
 * Moves one shared burst to the bought entry's picture and replays it there.
 */
#include "meta/shop/UnlockEffect.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "meta/shop/PurchasableItem.h"

namespace vantorq {

void UnlockEffect::PlayFX(const PurchasableItem& item) {
    Node& burst = fx->node();
    burst.SetParentKeepingLocalPose(item.icon->node().Parent());
    // Set after the move, as keeping the local pose shifts the burst with its new parent.
    burst.SetPosition(item.icon->node().Position());
    burst.SetSiblingIndex(0);
    fx->Restart(fx->clips.front().name);
}

}  // namespace vantorq
