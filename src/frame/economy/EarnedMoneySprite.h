#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace vantorq {

class Label;

/// An end of a flight that keeps its place in the layout when the screen changes size: on a node of the UI, or else
/// in canvas units from the screen's centre, about which the canvases and the cameras' pictures scale.
class ScreenSpot {
public:
    ScreenSpot() = default;
    /// A point in screen pixels, as the screen is now.
    static ScreenSpot At(Vec3 pixels);
    /// Wherever the node stands at each frame; where it stood when the spot was made, should the node be destroyed.
    static ScreenSpot On(Node& node);
    /// Moved by that much in canvas units.
    ScreenSpot Shifted(Vec2 units) const;

    /// In screen pixels, as the screen is now.
    Vec3 Pixels() const;

private:
    Ref<Node> node_;
    /// From the screen's centre; stands in for a node that is gone.
    Vec2 fromCenter_{0};
    Vec2 shift_{0};
};

/// A coin or gem that flies across the screen with its amount.
class EarnedMoneySprite : public Component {
public:
    Ref<Label> text;

    /// Seconds from source to target.
    static constexpr float kFlightTime = 0.7f;

    /// Places it `progress` (0..1) of the flight time along the way: fast at first, then settling. Both ends are read
    /// anew each frame, so a flight follows the layout through a change of the screen's size.
    void Fly(const ScreenSpot& from, const ScreenSpot& to, float progress);
};

/// Flying sprites, made as they are needed and used again once they are switched off.
class SpritePool {
public:
    /// Its root carries an EarnedMoneySprite.
    Template make;
    Ref<Node> parent;
    /// The width, in canvas units, over which scattered sprites start.
    float scatter = 1;

    /// An active sprite.
    EarnedMoneySprite& Take();
    /// A spot at random around the given one.
    ScreenSpot Scattered(const ScreenSpot& spot) const;

private:
    std::vector<Ref<EarnedMoneySprite>> sprites_;
};

}  // namespace vantorq
