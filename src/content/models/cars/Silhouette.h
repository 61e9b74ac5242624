#pragma once

#include "engine/animation/Curve.h"

namespace vantorq {

enum class BodyStyle {
    Hatchback,
    Saloon,
    Van,
    Pickup,
    Classic,
    Offroader,
    Roadster,
    Muscle,
    Rally,
    Sports,
    Wedge,
    Hypercar,
    Prototype
};

/// The proportions of one kind of body. Places along the car are z; heights are above the ground.
struct Silhouette {
    struct Cabin {
        /// From the foot of the rear window to the foot of the windscreen.
        float rear, roofRear, roofFront, front;
        float height;
        float roofHalfWidth;
        /// How far the roof and the screens swell beyond straight lines.
        float swell = 0.04f;
        /// The share of the roof's length, from the rear, that has no side windows.
        float blindShare = 0.06f;
        int sideWindows = 2;
        bool open = false;
    };

    enum class Lamps { Round, Block, Slit };

    float tail, rearAxle, frontAxle, nose;
    float halfWidth = 1.04f;
    float sill = 0.28f;
    /// The height of the body's centre line.
    Curve deck;
    /// The height of the wings over the axles, where that is above the deck.
    float wings = 1.1f;
    /// How far the wheel arches stand out, and how far the doors are drawn in.
    float flare = 0.04f, waist = 0;
    /// The widths of the two ends, as shares of the body's.
    float noseWidth = 0.8f, tailWidth = 0.86f;
    Cabin cabin;
    Lamps lamps = Lamps::Block;
    bool midEngine = false;
};

const Silhouette& SilhouetteOf(BodyStyle style);

}  // namespace vantorq
