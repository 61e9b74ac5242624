#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class Animator;
class PurchasableItem;

/// The burst of light behind the picture of a car just bought.
class UnlockEffect : public Component {
public:
    /// Its first clip is played.
    Ref<Animator> fx;

    void PlayFX(const PurchasableItem& item);
};

}  // namespace vantorq
