#pragma once

#include "frame/shared/CollectibleType.h"

namespace vantorq {

class Image;
class Node;
class RankUI;

/// The player's place, in a corner of the screen; hidden until the race starts.
RankUI& AddPlayerRank(Node& hud);

/// How long a power-up still lasts.
struct PowerUpGauge {
    /// Switched off.
    Node& root;
    Image& fill;
};
PowerUpGauge AddPowerUpGauge(Node& hud, CollectibleType type);

}  // namespace vantorq
